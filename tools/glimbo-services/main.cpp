// glimbo-services: the maker's online services, served from a folder on this machine.
//
//   glimbo-services --port P --data DIR [--host ADDRESS] [--now YYYY-MM-DDTHH:MM:SS]
//
// Listens on 127.0.0.1 unless --host says otherwise; --port 0 takes a free port. --now pins
// the world time it answers to that local time in Amsterdam. The first
// line printed ends with the address it serves. Point the game at it with a settings.json
// in the game's data folder, for example {"newsHost": "http://127.0.0.1:P"}.
//
//   glimbo-services coupon add CODE --glimbos N --prestige P [--uses K] --data DIR
//   glimbo-services coupon list --data DIR
//
// Manage the coupon codes it serves from DIR/coupons.db.

#include <httplib.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "tools/glimbo-services/CouponCommand.h"
#include "tools/glimbo-services/CrossOrigin.h"
#include "tools/glimbo-services/ServicesServer.h"
#include "tools/glimbo-services/WorldClock.h"

namespace {

constexpr const char* kUsage =
    "usage: glimbo-services --port P --data DIR [--host ADDRESS] [--now YYYY-MM-DDTHH:MM:SS]";

struct Options {
    int port = -1;
    std::filesystem::path data;
    std::string host = "127.0.0.1";
    std::optional<std::chrono::local_seconds> now;
};

bool ParsePort(std::string_view text, int& port) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && end == text.data() + text.size() && port >= 0 && port < 65536;
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--port") {
            if (!ParsePort(value, options.port)) {
                return false;
            }
        } else if (flag == "--data") {
            options.data = value;
        } else if (flag == "--host") {
            options.host = value;
        } else if (flag == "--now") {
            options.now = services_tool::ParseLocalTime(value);
            if (!options.now) {
                return false;
            }
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && options.port >= 0 && !options.data.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "coupon") {
        return services_tool::RunCouponCommand(argc - 2, argv + 2, std::cout, std::cerr);
    }
    Options options;
    if (!Parse(argc, argv, options)) {
        std::cerr << kUsage << "\n";
        return 2;
    }
    if (!std::filesystem::is_directory(options.data)) {
        std::cerr << "glimbo-services: " << options.data << " is not a folder\n";
        return 1;
    }
    services_tool::WorldClock clock(options.now);
    if (!options.now) {
        clock.UseZoneDatabase();
    }
    services_tool::ServicesServer server;
    services_tool::AddServiceRoutes(server, options.data, std::cerr, clock);
    services_tool::AllowCrossOrigin(server);
    const int port = options.port == 0
                         ? server.bind_to_any_port(options.host)
                         : (server.bind_to_port(options.host, options.port) ? options.port : -1);
    if (port <= 0) {
        std::cerr << "glimbo-services: cannot listen on " << options.host << ":" << options.port
                  << "\n";
        return 1;
    }
    std::cout << "glimbo-services: serving " << options.data << " on http://" << options.host << ":"
              << port << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}
