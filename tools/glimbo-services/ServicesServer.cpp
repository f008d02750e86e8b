#include "tools/glimbo-services/ServicesServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "tools/glimbo-services/NewsPosts.h"

namespace services_tool {
namespace {

void AnswerNews(const std::filesystem::path& folder, const httplib::Request& request,
                httplib::Response& response) {
    if (request.get_param_value("blog_by_tag") != "1" || !request.has_param("tag")) {
        response.status = 400;
        response.set_content(R"({"error": "blog_by_tag=1 and a tag are needed"})",
                             "application/json");
        return;
    }
    nlohmann::json answer = nlohmann::json::object();
    if (auto post = NewestPost(folder, request.get_param_value("tag"))) {
        answer["data"] = std::move(*post);
    }
    response.set_content(answer.dump(), "application/json");
}

}  // namespace

void AddServiceRoutes(httplib::Server& server, const std::filesystem::path& dataDir) {
    server.Post("/quondrel/", [news = dataDir / "news"](const httplib::Request& request,
                                                        httplib::Response& response) {
        AnswerNews(news, request, response);
    });
}

}  // namespace services_tool
