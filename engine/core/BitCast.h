#pragma once

#include <bit>

namespace engine {

// engine::BitCast, which some standard libraries (the browser build's) do not have yet; the
// compiler's own built-in does the same there.
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

}  // namespace engine
