#pragma once

namespace httplib {
class Server;
}

namespace services_tool {

// Lets the game's web page, served from another address, read every answer: the services
// take no cookies or credentials, so any page may read what any program could. Answers the
// browser's preflight for the form posts too.
void AllowCrossOrigin(httplib::Server& server);

}  // namespace services_tool
