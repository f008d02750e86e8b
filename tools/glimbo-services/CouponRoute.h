#pragma once

#include <filesystem>
#include <ostream>

namespace httplib {
class Server;
}

namespace services_tool {

// POST /coupon/ with the form field "code": {"items": {"glimbos": N, "prestige": P}} for a
// code with a use left, which uses it up; a 4xx with {"error": reason} for a code that is
// unknown, spent or not a code. The codes live in dataDir/coupons.db.
void AddCouponRoute(httplib::Server& server, const std::filesystem::path& dataDir,
                    std::ostream& log);

}  // namespace services_tool
