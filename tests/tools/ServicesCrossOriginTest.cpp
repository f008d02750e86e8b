/*
 * Runs the services on a loopback server and checks that a normal answer, an error answer and a
 * preflight carry the cross-origin headers. One client makes the three requests with a foreign
 * Origin, and the checks on headers and status follow once all have come back.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>

#include "tests/engine/net/LoopbackServer.h"
#include "tools/glimbo-services/CrossOrigin.h"
#include "tools/glimbo-services/ServicesServer.h"

namespace {

// The game's web page is served from another address than the services, so the browser
// hands it an answer only when the services allow it.
TEST(ServicesCrossOriginTest, EveryAnswerAndThePreflightAllowThePage) {
    const auto dir = std::filesystem::temp_directory_path() / "glimbo-cross-origin";
    std::filesystem::create_directories(dir / "news");
    engine::test::LoopbackServer services([&](httplib::Server& server) {
        services_tool::AddServiceRoutes(server, dir);
        services_tool::AllowCrossOrigin(server);
    });
    httplib::Client client(services.Url(""));
    const httplib::Headers page{{"Origin", "http://127.0.0.1:8000"}};

    auto news = client.Post("/quondrel/", page, "blog_by_tag=1&tag=news",
                            "application/x-www-form-urlencoded");
    auto missing = client.Get("/no-such-service", page);
    auto preflight = client.Options("/quondrel/", page);
    for (const auto* answer : {&news, &missing, &preflight}) {
        // Stops here if no answer came at all, since the lines below reach into the result.
        ASSERT_TRUE(*answer);
        EXPECT_EQ((*answer)->get_header_value("Access-Control-Allow-Origin"), "*");
    }
    EXPECT_EQ(news->status, 200) << news->body;
    // 204 is a success without a body: the browser needs just the headers before it sends the real
    // POST.
    EXPECT_EQ(preflight->status, 204);
    EXPECT_NE(preflight->get_header_value("Access-Control-Allow-Methods").find("POST"),
              std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
