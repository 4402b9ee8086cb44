/*
 * Holds the widgets a present can show and a default pick that displays nothing; subclasses decide
 * which widget fits the data.
 */
#include "store/mysterygift/pieces/MysteryGiftBasePickem.h"

#include "bonus/outcomes/WheelPick.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(MysteryGiftBasePickem, Component);

void MysteryGiftBasePickem::describe(Description<MysteryGiftBasePickem>& type)
{
    // Each icon has a second field for a present that was only revealed, while multiplierSprite
    // serves both states by changing its picture.
    type.field("animator", &MysteryGiftBasePickem::animator)
        .field("multiplierSprite", &MysteryGiftBasePickem::multiplierSprite)
        .field("scratcher", &MysteryGiftBasePickem::scratcher)
        .field("scratcherRevealed", &MysteryGiftBasePickem::scratcherRevealed)
        .field("wheel", &MysteryGiftBasePickem::wheel)
        .field("wheelRevealed", &MysteryGiftBasePickem::wheelRevealed)
        .field("doubleBet", &MysteryGiftBasePickem::doubleBet)
        .field("doubleBetRevealed", &MysteryGiftBasePickem::doubleBetRevealed);
}

Routine MysteryGiftBasePickem::pick(Shared<WheelPick> data)
{
    // Waits a frame and finishes, leaving the data unread.
    co_yield nextFrame;
}

} // namespace casino
