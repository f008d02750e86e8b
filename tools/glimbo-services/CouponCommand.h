#pragma once

#include <ostream>

namespace services_tool {

// `glimbo-services coupon ...` with the words after "coupon":
//   add CODE --glimbos N --prestige P [--uses K] --data DIR
//   list --data DIR
// Returns the exit status: 0 done, 1 refused (a taken code, a database that fails), 2 usage.
int RunCouponCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace services_tool
