#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace engine {

// The one arbitrary-precision signed integer of the project.
using BigInteger = boost::multiprecision::cpp_int;

}  // namespace engine
