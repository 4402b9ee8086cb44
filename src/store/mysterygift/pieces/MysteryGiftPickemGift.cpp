/*
 * Turns a WheelPick into what a present shows. Both pick and reveal clear the present, classify
 * the data through contentOf and switch on one picture, using the bright or the revealed set. They
 * differ in timing: pick is a routine that lasts as long as its animation, while reveal starts its
 * animation and returns at once.
 */
#include "store/mysterygift/pieces/MysteryGiftPickemGift.h"

#include "bonus/outcomes/WheelPick.h"
#include "core/scene/SafeSet.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "store/mysterygift/dialog/MysteryGiftBaseDialog.h"
#include "store/mysterygift/pieces/GiftSprite.h"

namespace casino {

REGISTER_COMPONENT(MysteryGiftPickemGift, MysteryGiftBasePickem);

MysteryGiftPickemGift::Content MysteryGiftPickemGift::contentOf(const WheelPick& data)
{
    // The order matters: a bonus game wins over any multiplier or credits in the same pick.
    if (data.bonusGame == MysteryGiftBaseDialog::SCRATCH_BONUS_GAME)
        return Content::SCRATCH_CARD;
    if (data.bonusGame == MysteryGiftBaseDialog::WHEEL_BONUS_GAME)
        return Content::WHEEL;
    // Tested before credits, so multiplier 2 with credits 500 is a BET_MULTIPLIER, and multiplier
    // 0 with credits 500 a MULTIPLIER.
    if (data.multiplier >= 1)
        return Content::BET_MULTIPLIER;
    return data.credits > 0 ? Content::MULTIPLIER : Content::INVALID;
}

Routine MysteryGiftPickemGift::pick(Shared<WheelPick> data)
{
    hideAll();
    switch (contentOf(*data)) {
    case Content::SCRATCH_CARD:
        SafeSet::sceneObjectActive(scratcher, true);
        break;
    case Content::WHEEL:
        SafeSet::sceneObjectActive(wheel, true);
        break;
    case Content::BET_MULTIPLIER:
        SafeSet::sceneObjectActive(doubleBet, true);
        break;
    case Content::MULTIPLIER:
        // Credits select this case, but the picture comes from baseCredits: 5 gives "5x".
        GiftSprite::show(multiplierSprite, GiftSprite::multiplierName(data->baseCredits, false));
        break;
    case Content::INVALID:
        logError("Unexpected data to pick mystery gift.");
        // The whole present disappears and the routine ends without animating.
        sceneObject()->setActive(false);
        co_return;
    }
    if (animator)
        animator->play("gift_box_reveal");
    // Gives the animator a frame to enter the new state before its length is read; without an
    // animator this is the only wait.
    co_yield nextFrame;
    if (animator)
        co_yield WaitSeconds{animator->currentLength()};
}

void MysteryGiftPickemGift::reveal(Shared<WheelPick> data)
{
    hideAll();
    switch (contentOf(*data)) {
    case Content::SCRATCH_CARD:
        SafeSet::sceneObjectActive(scratcherRevealed, true);
        break;
    case Content::WHEEL:
        SafeSet::sceneObjectActive(wheelRevealed, true);
        break;
    case Content::BET_MULTIPLIER:
        SafeSet::sceneObjectActive(doubleBetRevealed, true);
        break;
    case Content::MULTIPLIER:
        GiftSprite::show(multiplierSprite, GiftSprite::multiplierName(data->baseCredits, true));
        break;
    case Content::INVALID:
        logError("Unexpected data to reveal mystery gift.");
        sceneObject()->setActive(false);
        return;
    }
    if (animator)
        animator->play("gift_box_revealed");
}

void MysteryGiftPickemGift::hideAll()
{
    // Checked here because sceneObject() is called on the sprite itself.
    if (multiplierSprite)
        multiplierSprite->sceneObject()->setActive(false);
    for (const Ref<SceneObject>& icon :
        {scratcher, scratcherRevealed, wheel, wheelRevealed, doubleBet, doubleBetRevealed})
        SafeSet::sceneObjectActive(icon, false);
}

} // namespace casino
