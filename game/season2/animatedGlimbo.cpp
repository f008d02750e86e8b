#include "game/season2/animatedGlimbo.h"

#include "engine/ui/Animator.h"

namespace game {

// The trigger is cleared first so a tap during a squash starts a new one.
void animatedGlimbo::PlayAnimation() {
    if (engine::Animator* animator = Required(thisAnimator, "thisAnimator")) {
        animator->SetBool("noAct", false);
        animator->ResetTrigger("tapped");
        animator->SetTrigger("tapped");
    }
}

}  // namespace game
