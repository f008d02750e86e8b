/*
 * Serves coupon redemption over HTTP. The store is opened once, when the route is added, and the
 * handler shares it across requests; each request's code is checked for form, then redeemed, and
 * the outcome becomes a status with a JSON body. A store that fails to open is logged and leaves
 * the route in place, answering 503, so the server's other routes still work.
 */
#include "tools/glimbo-services/CouponRoute.h"

#include <httplib.h>

#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/glimbo-services/CouponStore.h"

namespace services_tool {
namespace {

void Answer(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& response, int status, const std::string& reason) {
    // The outer braces hold one name and value pair, which nlohmann::json turns into an object,
    // here {"error": reason}.
    Answer(response, status, {{"error", reason}});
}

void AnswerCoupon(CouponStore& store, const httplib::Request& request,
                  httplib::Response& response) {
    const std::string code = request.get_param_value("code");
    // A missing field reads as empty text and is refused here too, before the database is asked.
    if (!IsCouponCode(code)) {
        Refuse(response, 400, "a code is 1 to 64 characters of text");
        return;
    }
    const CouponStore::Redemption redemption = store.Redeem(code);
    switch (redemption.outcome) {
        case CouponStore::Outcome::Paid:
            Answer(
                response, 200,
                {{"items", {{"glimbos", redemption.glimbos}, {"prestige", redemption.prestige}}}});
            break;
        case CouponStore::Outcome::Unknown:
            Refuse(response, 404, "unknown code");
            break;
        case CouponStore::Outcome::Spent:
            Refuse(response, 410, "this code has been used up");
            break;
    }
}

}  // namespace

void AddCouponRoute(httplib::Server& server, const std::filesystem::path& dataDir,
                    std::ostream& log) {
    std::shared_ptr<CouponStore> store;
    try {
        store = std::make_shared<CouponStore>(dataDir / "coupons.db");
    } catch (const std::runtime_error& error) {
        log << "glimbo-services: no coupons: " << error.what() << std::endl;
    }
    // The handler's copy of the pointer keeps the store open after this function returns.
    server.Post("/coupon/", [store](const httplib::Request& request, httplib::Response& response) {
        if (!store) {
            Refuse(response, 503, "coupons are unavailable");
            return;
        }
        AnswerCoupon(*store, request, response);
    });
}

}  // namespace services_tool
