#pragma once

#include <httplib.h>

#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>
#include <string_view>

#include "tools/glimbo-services/ConnectionGate.h"
#include "tools/glimbo-services/WorldClock.h"

namespace services_tool {

// Answers the game's online requests from the files of `dataDir`, the way the maker's
// services would, so every online feature can be played on one machine.
//   POST /quondrel/  news: {"data": newest post of the form's "tag"} from dataDir/news/*.json
//   POST /coupon/    coupons: what the form's "code" pays, from dataDir/coupons.db
//   GET /api/timezone/Europe/Amsterdam  world time: {"datetime": `clock`'s time}
void AddServiceRoutes(httplib::Server& server, const std::filesystem::path& dataDir,
                      std::ostream& log = std::cerr, const WorldClock& clock = WorldClock());

// An HTTP server that stays up for everyone: connections are read by a gate that bounds
// each request's size and time, so idle, slow or huge requests are dropped or refused
// while every other client is answered. A handler's failure is logged, never shown.
class ServicesServer : public httplib::Server {
  public:
    explicit ServicesServer(const GateLimits& limits = {}, std::ostream& log = std::cerr);

    // As the plain server's, with a listen queue deep enough for a burst of clients.
    bool bind_to_port(const std::string& host, int port, int socket_flags = 0);
    int bind_to_any_port(const std::string& host, int socket_flags = 0);
    bool listen(const std::string& host, int port, int socket_flags = 0);

  private:
    bool process_and_close_socket(socket_t sock) override;
    ConnectionGate::Answer AnswerRequest(int socket, std::string_view request, bool last);
    void WidenListenQueue();

    ConnectionGate gate_;
};

}  // namespace services_tool
