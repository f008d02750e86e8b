#pragma once

#include <filesystem>

namespace httplib {
class Server;
}

namespace services_tool {

// Answers the game's online requests from the files of `dataDir`, the way the maker's
// services would, so every online feature can be played on one machine.
//   POST /quondrel/  news: {"data": newest post of the form's "tag"} from dataDir/news/*.json
void AddServiceRoutes(httplib::Server& server, const std::filesystem::path& dataDir);

}  // namespace services_tool
