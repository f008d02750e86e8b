#include "game/coupons/CouponBehaviour.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/net/WaitForAnswer.h"
#include "engine/net/Web.h"
#include "engine/ui/InputField.h"
#include "game/coupons/CouponItems.h"
#include "game/lang/AppLanguage.h"
#include "game/season2/Season2Counters.h"
#include "game/season2/gamemangerscript.h"
#include "game/season2/prestigeReader.h"
#include "game/state/RunState.h"

namespace game {
namespace {

constexpr double kLockSeconds = 5;

}  // namespace

void CouponBehaviour::SendCode() {
    engine::InputField* code = Required(field, "field");
    if (wait || !code) {
        return;
    }
    // Set here, so a second press in the same frame finds it.
    wait = true;
    StartRoutine(Lock());
    StartRoutine(Send(code->text));
    code->interactable = false;
}

engine::Routine CouponBehaviour::Lock() {
    co_await engine::WaitSeconds(kLockSeconds);
    wait = false;
}

// With no service set this fails as an unreachable one does, without asking.
engine::Routine CouponBehaviour::Send(std::string code) {
    if (dbURL.empty()) {
        engine::Log::Info("Coupon: no coupon service is set");
        co_return;
    }
    auto request = engine::Web().PostForm(dbURL, {{"code", code}});
    co_await engine::WaitForAnswer(request);
    engine::Log::Info("Coupon answer: " + request->Body());
    // Only no answer at all keeps the field locked; an error answer (a code that is unknown
    // or used up) lets the player correct the code, and grants nothing.
    if (request->GetResult() == engine::WebRequest::Result::ConnectionError) {
        engine::Log::Info("Coupon: " + request->Error());
        co_return;
    }
    if (engine::InputField* typed = field.get()) {
        typed->interactable = true;
    }
    if (!request->IsSuccess()) {
        engine::Log::Info("Coupon: " + request->Error());
        co_return;
    }
    Grant(*request);
}

void CouponBehaviour::Grant(const engine::WebRequest& answer) {
    CouponItems items;
    try {
        items = ParseCouponItems(answer.Body());
    } catch (const std::runtime_error& error) {
        engine::Log::Info(std::string("Coupon: ") + error.what());
        return;
    }
    if (engine::InputField* typed = field.get()) {
        typed->text = AppLanguage::GetLanguageKeyString("s2 coupon success");
    }
    if (items.glimbos > 0) {
        AddCapped(gamemangerscript::glimboClicks, items.glimbos);
    }
    if (items.prestige > 0) {
        AddCapped(prestigeReader::prestige, items.prestige);
    }
    state::AskSeason2Save();
}

}  // namespace game
