#include "slots/modules/animation/AnimateOnGameStartModule.h"

#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AnimateOnGameStartModule, SlotModule);

void AnimateOnGameStartModule::describe(Description<AnimateOnGameStartModule>& type)
{
    type.field("animator", &AnimateOnGameStartModule::animator)
        .field("stopState", &AnimateOnGameStartModule::stopState);
}

Routine AnimateOnGameStartModule::executeAfterLoadingScreenHidden()
{
    if (animator)
        animator->setEnabled(true);
    // The bar is hidden for a frame, so that it comes back drawn over what has just started.
    const Held<Overlay> overlay = Overlay::instance();
    const Ref<SceneObject> bar = overlay && overlay->top ? overlay->top->sceneObject() : nullptr;
    if (bar)
        bar->setActive(false);
    co_yield nextFrame;
    if (bar)
        bar->setActive(true);
}

} // namespace casino
