/*
 * Shows a star's multiplier sprite and plays its animation, either as the player's own pick, where
 * the routine lasts as long as the clip, or as a reveal, which returns at once.
 */
#include "store/mysterygift/pieces/MysteryGiftScratchStar.h"

#include "bonus/outcomes/PickemPick.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "store/mysterygift/pieces/GiftSprite.h"

namespace casino {

REGISTER_COMPONENT(MysteryGiftScratchStar, MysteryGiftBaseMatch);

Routine MysteryGiftScratchStar::pick(Shared<PickemPick> data)
{
    // Missing data counts as 0 credits, and the sprite is set even when there is no animator.
    GiftSprite::show(multiplierSprite, GiftSprite::multiplierName(data ? data->baseCredits : 0, false));
    if (!animator)
        co_return;
    animator->play("star_reveal");
    co_yield nextFrame;
    co_yield WaitSeconds{animator->currentLength()};
}

void MysteryGiftScratchStar::reveal(Shared<PickemPick> data)
{
    GiftSprite::show(multiplierSprite, GiftSprite::multiplierName(data ? data->baseCredits : 0, true));
    if (animator)
        animator->play("star_revealed");
}

} // namespace casino
