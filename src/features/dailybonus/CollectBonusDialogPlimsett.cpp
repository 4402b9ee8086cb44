/*
 * Adds a crew animation and a coin shower to the base dialog. The crew stays hidden until its
 * intro is due or a tap skips ahead to its loop, and the payment waits for the shower.
 */
#include "features/dailybonus/CollectBonusDialogPlimsett.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(CollectBonusDialogPlimsett, CollectBonusDialog);

void CollectBonusDialogPlimsett::describe(Description<CollectBonusDialogPlimsett>& type)
{
    type.field("brimbletAnim", &CollectBonusDialogPlimsett::brimbletAnim)
        .field("coinsAnim", &CollectBonusDialogPlimsett::coinsAnim);
}

void CollectBonusDialogPlimsett::init()
{
    CollectBonusDialog::init();
    brimbletAnim->sceneObject()->setActive(false);
}

Routine CollectBonusDialogPlimsett::playAnimations()
{
    // Started without waiting for it, so the base animations run alongside the crew's own delay.
    StartCoroutine(CollectBonusDialog::playAnimations());
    co_yield StartCoroutine(makeShared<SkippableWait>()->wait(BRIMBLET_ANIM_DELAY));
    // The check does more than answer: after a tap it has already put the crew in its loop, which
    // the intro must not replace.
    if (!didSkipAnimation())
        showCrew("intro");
}

bool CollectBonusDialogPlimsett::didSkipAnimation()
{
    if (!CollectBonusDialog::didSkipAnimation())
        return false;
    showCrew("loop");
    return true;
}

Routine CollectBonusDialogPlimsett::closeAfterDelay()
{
    constexpr float showerSeconds = 2.5f;
    coinsAnim->play("collect");
    // The credits are added only after the 2.5 seconds of coins, since addCreditsAndClose also
    // ends the dialog.
    co_yield RuxoWaitForSeconds(showerSeconds);
    addCreditsAndClose();
}

void CollectBonusDialogPlimsett::showCrew(const std::string& state)
{
    brimbletAnim->sceneObject()->setActive(true);
    brimbletAnim->play(state);
}

} // namespace casino
