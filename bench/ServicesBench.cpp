// The services program under a crowd: how long one client waits for the news answer while
// 500 idle and 20 slow connections are held open, and what refusing a 1 GiB body costs.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tests/engine/ScratchFolder.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/tools/RawClient.h"
#include "tools/glimbo-services/ServicesServer.h"

namespace {

using namespace std::chrono_literals;
using services_tool::ServicesServer;
using services_tool::test::Client;
using services_tool::test::Clock;

// Peak resident memory of this process so far, in MiB.
double PeakMemoryMiB() {
    // Linux gives the peak on a line such as "VmHWM:   20480 kB". The label is six characters
    // long, stod skips the blanks and stops at the unit, and 20480 / 1024 gives 20 MiB. Where the
    // file or the line is absent, the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

// Member order matters: server_ comes last because its route setup uses data_ and log_, and so it
// is also destroyed before them.
class Services {
  public:
    // The members are built before this body runs, so the news file is written when server_
    // already exists. It is complete once the constructor returns, before a benchmark sends its
    // first request.
    Services() {
        std::filesystem::create_directories(data_ / "news");
        std::ofstream(data_ / "news" / "7.json")
            << R"({"id": 7, "tag": "tappolo", "blog": "Glimbos are ripe!"})";
    }
    int Port() const { return server_.Port(); }

  private:
    const std::filesystem::path data_ = engine::testing::ScratchFolder("services-bench");
    std::ostringstream log_;
    engine::test::BasicLoopbackServer<ServicesServer> server_{
        [this](ServicesServer& server) { services_tool::AddServiceRoutes(server, data_, log_); },
        services_tool::GateLimits{}, log_};
};

void NewsAnswerBesideIdleAndSlowClients(benchmark::State& state) {
    Services services;
    auto idle = services_tool::test::Connect(services.Port(), 500);
    auto slow = services_tool::test::Connect(services.Port(), 20);
    // The blank line that ends a request's head is never sent, so these 20 requests stay
    // unfinished throughout the measurement.
    for (const auto& client : slow) {
        client->Send("POST /quondrel/ HTTP/1.1\r\nHost: ");
    }
    auto client = std::make_unique<Client>(services.Port());
    for (auto _ : state) {
        client->Send(services_tool::test::kNewsRequest);
        const std::string answer = client->ReadAnswer(Clock::now() + 5s);
        if (answer.empty()) {
            state.SkipWithError("no answer");
            break;
        }
        // The server closes the connection after such an answer, so the next request needs a new
        // one. Connecting again counts in the measured time.
        if (answer.find("Connection: close") != std::string::npos) {
            client = std::make_unique<Client>(services.Port());  // its share of requests is used
        }
    }
}
BENCHMARK(NewsAnswerBesideIdleAndSlowClients)->Unit(benchmark::kMicrosecond);

void RefuseAGigabyteBody(benchmark::State& state) {
    Services services;
    const std::string head =
        "POST /quondrel/ HTTP/1.1\r\nHost: services\r\nContent-Length: 1073741824\r\n\r\n";
    // 1 MiB, a 1024th of the length the head announces, so the refusal has to come without the
    // whole body.
    const std::string body(1 << 20, 'x');
    for (auto _ : state) {
        Client client(services.Port());
        client.Send(head);
        client.Send(body);  // as much as the socket takes before the answer
        if (!client.ReadAnswer(Clock::now() + 5s).starts_with("HTTP/1.1 413 ")) {
            state.SkipWithError("not refused");
            break;
        }
    }
    // The peak covers the whole process since its start, clients and earlier benchmarks included,
    // not this loop alone.
    state.counters["peakMiB"] = PeakMemoryMiB();
}
BENCHMARK(RefuseAGigabyteBody)->Unit(benchmark::kMicrosecond);

}  // namespace
