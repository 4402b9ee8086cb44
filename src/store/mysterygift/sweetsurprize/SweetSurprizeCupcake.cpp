/*
 * Dresses a scratch-card pick as a cupcake and plays its reveal. setup chooses the cover by index;
 * pick then shows the multiplier won, switches on a burst if the value has one, and waits for the
 * reveal animation to end.
 */
#include "store/mysterygift/sweetsurprize/SweetSurprizeCupcake.h"

#include "bonus/outcomes/PickemPick.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "store/mysterygift/pieces/GiftSprite.h"

namespace casino {

REGISTER_COMPONENT(SweetSurprizeCupcake, MysteryGiftScratchStar);

void SweetSurprizeCupcake::describe(Description<SweetSurprizeCupcake>& type)
{
    type.field("scratchSprite", &SweetSurprizeCupcake::scratchSprite)
        .field("particleEffects", &SweetSurprizeCupcake::particleEffects);
}

int SweetSurprizeCupcake::particleIndexOf(int64_t value)
{
    // The results are places in particleEffects, so the template's list has to keep this order:
    // 10, 12, 15, 25. Any other value gives -1, which pick takes as no burst.
    switch (value) {
    case 10:
        return 0;
    case 12:
        return 1;
    case 15:
        return 2;
    case 25:
        return 3;
    default:
        return -1;
    }
}

void SweetSurprizeCupcake::setup(int index)
{
    GiftSprite::show(scratchSprite, formatText("Cupcake {0}", index + 1));
}

Routine SweetSurprizeCupcake::pick(Shared<PickemPick> data)
{
    // Without data the multiplier sprite appears as it stands and no burst is chosen, but the
    // reveal below still plays.
    if (!data) {
        if (multiplierSprite)
            multiplierSprite->sceneObject()->setActive(true);
        logError("SweetSurpriseCupake::pick - Data was null!");
    } else {
        GiftSprite::show(multiplierSprite, GiftSprite::multiplierName(data->baseCredits, false));
    }
    if (animator && data) {
        const int effect = particleIndexOf(data->baseCredits);
        // A template may bind fewer effects than there are values, or leave a slot empty, so both
        // are checked.
        if (effect >= 0 && particleEffects.hasIndex(effect) && particleEffects[effect])
            particleEffects[effect]->setActive(true);
    }
    if (!animator)
        co_return;
    animator->play("star_reveal");
    // Read at once: the cupcake does not wait the frame that the plain star does.
    co_yield WaitSeconds{animator->currentLength()};
}

} // namespace casino
