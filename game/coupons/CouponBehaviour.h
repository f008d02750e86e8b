#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class InputField;
class WebRequest;
}  // namespace engine

namespace game {

// The coupon panel: sends the typed code to the coupon service, at most once every 5
// seconds, and adds what the answer is worth to the season-2 balance and prestige.
class CouponBehaviour : public engine::Component {
  public:
    std::string dbURL;
    engine::Ref<engine::InputField> field;
    bool wait = false;

    void SendCode();

  private:
    engine::Routine Lock();
    engine::Routine Send(std::string code);
    void Grant(const engine::WebRequest& answer);
};

}  // namespace game
