/*
 * Gives scratch-card stars their default behaviour, which shows nothing; a subclass overrides the
 * virtual methods to display a value.
 */
#include "store/mysterygift/pieces/MysteryGiftBaseMatch.h"

#include "bonus/outcomes/PickemPick.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(MysteryGiftBaseMatch, Component);

void MysteryGiftBaseMatch::describe(Description<MysteryGiftBaseMatch>& type)
{
    type.field("animator", &MysteryGiftBaseMatch::animator)
        .field("multiplierSprite", &MysteryGiftBaseMatch::multiplierSprite);
}

Routine MysteryGiftBaseMatch::pick(Shared<PickemPick> data)
{
    // The yield makes this body a coroutine: it ends after one frame without reading the data.
    co_yield nextFrame;
}

} // namespace casino
