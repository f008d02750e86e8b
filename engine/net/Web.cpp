/*
 * Builds the shared client on the first call and keeps it until exit.
 */
#include "engine/net/Web.h"

namespace engine {

WebClient& Web() {
    static WebClient client;
    return client;
}

}  // namespace engine
