/*
 * Checks JoinUrl against a table of host and path pairs: however many slashes the two bring to the
 * seam, one is left, and a host that is empty or a lone slash gives an empty URL.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UrlTest, JoinsAHostAndAPathWithOneSlash) {
    struct Case {
        const char* host;
        const char* path;
        const char* url;
    };
    for (const Case& c : {
             Case{"https://news.example", "/quondrel/", "https://news.example/quondrel/"},
             Case{"https://news.example/", "/quondrel/", "https://news.example/quondrel/"},
             Case{"https://news.example//", "quondrel/", "https://news.example/quondrel/"},
             Case{"http://127.0.0.1:8080/", "/api/timezone/Europe/Amsterdam",
                  "http://127.0.0.1:8080/api/timezone/Europe/Amsterdam"},
             Case{"", "/quondrel/", ""},
             Case{"/", "/quondrel/", ""},
         }) {
        // Two slashes on the host and none on the path, as in the third case, still give one.
        EXPECT_EQ(JoinUrl(c.host, c.path), c.url) << c.host << " + " << c.path;
    }
}

}  // namespace
}  // namespace engine
