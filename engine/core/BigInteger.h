#pragma once

// GCC 12 at -O3 warns falsely inside the library's string conversion.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#include <boost/multiprecision/cpp_int.hpp>
#pragma GCC diagnostic pop

namespace engine {

// The one arbitrary-precision signed integer of the project.
using BigInteger = boost::multiprecision::cpp_int;

}  // namespace engine
