#pragma once

namespace engine {
class GameObject;
}

namespace game {
class familyPolicyWarningHelp;
}

namespace game::scenes {

// The scene's family notice: a panel, hidden until an advert button's info button opens it.
familyPolicyWarningHelp& FamilyNotice();

// The small "?" on the corner of `advertButton` that opens the notice.
void AdInfoButton(familyPolicyWarningHelp& notice, engine::GameObject& advertButton);

}  // namespace game::scenes
