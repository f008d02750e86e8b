#pragma once

#include <string>
#include <string_view>

namespace engine {

// A service's address: its host setting (with or without a trailing slash) and a path, joined
// by exactly one slash. An empty host means there is no service: the result is empty.
std::string JoinUrl(std::string_view host, std::string_view path);

}  // namespace engine
