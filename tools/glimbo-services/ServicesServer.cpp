/*
 * Runs an httplib server whose connections are read by a ConnectionGate, and registers the news,
 * coupon and world-time routes. httplib accepts a socket and calls process_and_close_socket
 * through HandOver, which passes the socket to gate_. The gate calls AnswerRequest with the
 * request's text, httplib parses and routes it over a BufferedStream, and the written bytes return
 * to the gate with a flag telling whether to close.
 */
#include "tools/glimbo-services/ServicesServer.h"

#include <sys/socket.h>

#include <exception>
#include <memory>

#include <nlohmann/json.hpp>

#include "tools/glimbo-services/BufferedStream.h"
#include "tools/glimbo-services/CouponRoute.h"
#include "tools/glimbo-services/NewsPosts.h"

namespace services_tool {
namespace {

constexpr int kListenQueue = 1024;

void AnswerNews(NewsPosts& posts, const httplib::Request& request, httplib::Response& response) {
    // A missing field reads as an empty string, so has_param is what tells an absent tag from an
    // empty one, which is let through.
    if (request.get_param_value("blog_by_tag") != "1" || !request.has_param("tag")) {
        response.status = 400;
        response.set_content(R"({"error": "blog_by_tag=1 and a tag are needed"})",
                             "application/json");
        return;
    }
    // Starts as an object because a default json value would dump as null; a tag without a post is
    // answered with {} and status 200.
    nlohmann::json answer = nlohmann::json::object();
    if (auto post = posts.Newest(request.get_param_value("tag"))) {
        answer["data"] = std::move(*post);
    }
    response.set_content(answer.dump(), "application/json");
}

// The accepting thread hands each connection straight to the gate.
class HandOver : public httplib::TaskQueue {
  public:
    void enqueue(std::function<void()> task) override { task(); }
    // Each task has finished when enqueue returns, so there is nothing to wait for.
    void shutdown() override {}
};

std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void AddServiceRoutes(httplib::Server& server, const std::filesystem::path& dataDir,
                      std::ostream& log, const WorldClock& clock) {
    // Shared because httplib keeps handlers in copyable std::function objects; the route's copy
    // keeps the posts alive after this function returns.
    auto posts = std::make_shared<NewsPosts>(dataDir / "news", log);
    server.Post("/quondrel/",
                [posts](const httplib::Request& request, httplib::Response& response) {
                    AnswerNews(*posts, request, response);
                });
    AddCouponRoute(server, dataDir, log);
    AddWorldClockRoute(server, clock);
}

ServicesServer::ServicesServer(const GateLimits& limits, std::ostream& log)
    : gate_(limits, [this](int socket, std::string_view request, bool last) {
          return AnswerRequest(socket, request, last);
      }) {
    new_task_queue = [] { return new HandOver; };
    set_tcp_nodelay(true);
    set_payload_max_length(limits.frame.bodyBytes);
    set_keep_alive_max_count(limits.requestsPerConnection);
    // httplib takes whole seconds, so a fraction is rounded up: 1500 ms becomes 2, and a limit
    // under a second does not become 0.
    set_keep_alive_timeout(std::chrono::ceil<std::chrono::seconds>(limits.idle).count());
    // The handler holds log by reference, so the stream must outlive the server.
    set_exception_handler([&log](const httplib::Request& request, httplib::Response& response,
                                 std::exception_ptr error) {
        log << "glimbo-services: " << request.method << " " << request.path
            << " failed: " << Describe(error) << std::endl;
        response.status = 500;
        response.set_content(R"({"error": "the service failed"})", "application/json");
    });
}

bool ServicesServer::bind_to_port(const std::string& host, int port, int socket_flags) {
    const bool bound = Server::bind_to_port(host, port, socket_flags);
    WidenListenQueue();
    return bound;
}

int ServicesServer::bind_to_any_port(const std::string& host, int socket_flags) {
    const int port = Server::bind_to_any_port(host, socket_flags);
    WidenListenQueue();
    return port;
}

// Calls this class's bind_to_port; the base's listen would use its own and leave the queue short.
bool ServicesServer::listen(const std::string& host, int port, int socket_flags) {
    return bind_to_port(host, port, socket_flags) && listen_after_bind();
}

void ServicesServer::WidenListenQueue() {
    // A failed bind leaves no valid socket. On a bound one, a second listen call replaces the
    // queue length httplib chose.
    if (svr_sock_ != INVALID_SOCKET) {
        ::listen(svr_sock_, kListenQueue);
    }
}

bool ServicesServer::process_and_close_socket(socket_t sock) {
    gate_.Adopt(sock);
    return true;
}

ConnectionGate::Answer ServicesServer::AnswerRequest(int socket, std::string_view request,
                                                     bool last) {
    BufferedStream stream(socket, request);
    bool closed = false;
    // The stream already holds the request, so httplib's own keep-alive loop is bypassed and one
    // call handles one request. A false result also ends the connection, even when closed stayed
    // false.
    const bool answered = process_request(stream, last, closed, nullptr);
    return {stream.TakeWritten(), closed || !answered};
}

}  // namespace services_tool
