#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The notice the store's family policy asks for beside every advert button.
class familyPolicyWarningHelp : public engine::Component {
  public:
    engine::Ref<engine::GameObject> warning;

    void Start() override;

    void ClickAds();
    void Close();

  private:
    void Show(bool shown);
};

}  // namespace game
