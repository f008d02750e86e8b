/*
 * Adds the cross-origin headers to a server: one handler marks responses as readable from any
 * origin, the other answers OPTIONS requests on every path.
 */
#include "tools/glimbo-services/CrossOrigin.h"

#include <httplib.h>

namespace services_tool {

void AllowCrossOrigin(httplib::Server& server) {
    server.set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
        response.set_header("Access-Control-Allow-Origin", "*");
    });
    server.Options(R"(/.*)", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Access-Control-Allow-Methods", "GET, HEAD, POST");
        response.set_header("Access-Control-Allow-Headers", "Content-Type");
        // Browsers may reuse this preflight answer for 600 seconds, ten minutes.
        response.set_header("Access-Control-Max-Age", "600");
        response.status = 204;
    });
}

}  // namespace services_tool
