#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace engine {

// The one arbitrary-precision signed integer of the project. Without expression templates,
// so every expression is a plain value (safe with auto and ?:).
using BigInteger = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                                 boost::multiprecision::et_off>;

}  // namespace engine
