/*
 * Passes a tap on a tile to the game that made it, and shows the tile's amount and item when the
 * game opens it.
 */
#include "features/quests/RaceToRichesGamePick.h"

#include "features/quests/RaceToRichesGame.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(RaceToRichesGamePick, Component);

void RaceToRichesGamePick::describe(Description<RaceToRichesGamePick>& type)
{
    type.field("animator", &RaceToRichesGamePick::animator)
        .field("sparkles", &RaceToRichesGamePick::sparkles)
        .field("amountLabel", &RaceToRichesGamePick::amountLabel)
        .field("itemPicked", &RaceToRichesGamePick::itemPicked)
        .field("itemRevealed", &RaceToRichesGamePick::itemRevealed)
        .method("clicked", &RaceToRichesGamePick::clicked);
}

void RaceToRichesGamePick::clicked()
{
    // Runs on the game and not on the tile, as the routine goes on to drive the other tiles and
    // the summary. The game decides whether the tap counts.
    game->StartCoroutine(game->doPick(this));
}

Routine RaceToRichesGamePick::animatePick(int64_t amount, bool hasItem, bool isReveal)
{
    itemPicked->setActive(hasItem && !isReveal);
    itemRevealed->setActive(hasItem && isReveal);
    amountLabel->setText(CreditsEconomy::convertCredits(amount));
    animator->play(isReveal ? "Reveal" : "Pick");
    // A reveal does not wait for its animation, so that revealTheRest sets the pace.
    if (isReveal)
        co_return;
    // The animator gets a frame to enter the new state before its length is read.
    co_yield nextFrame;
    co_yield RuxoWaitForSeconds(animator->currentLength());
}

} // namespace casino
