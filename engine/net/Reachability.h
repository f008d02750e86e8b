#pragma once

namespace engine {

// What the latest finished web request tells about the network.
enum class Reachability {
    Unknown,      // no request has finished yet
    Reachable,    // the server of the latest request answered with an HTTP status
    Unreachable,  // the latest request got no answer at all (no route, refused, timed out, ...)
};

}  // namespace engine
