#pragma once

// GCC 12 at -O3 warns falsely inside the library's string conversion.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include <boost/multiprecision/cpp_int.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace engine {

// The one arbitrary-precision signed integer of the project. Without expression templates,
// so every expression is a plain value (safe with auto and ?:).
using BigInteger = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                                 boost::multiprecision::et_off>;

}  // namespace engine
