/*
 * Swaps the normal spin panel back in, over half a second, when a bonus ends that was played as
 * free spins inside the base game.
 */
#include "slots/modules/transitions/SlideSpinPanelsForBasegameFreespinsEnd.h"

#include "platform/templates/Description.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(SlideSpinPanelsForBasegameFreespinsEnd, SlotModule);

// Without a base game the answer is no, and the swap is skipped.
bool SlideSpinPanelsForBasegameFreespinsEnd::needsToExecuteOnBonusGameEnded()
{
    const auto baseGame = SlotBaseGame::instance();
    return baseGame && baseGame->playFreespinsInBasegame;
}

Routine SlideSpinPanelsForBasegameFreespinsEnd::executeOnBonusGameEnded()
{
    if (const auto panel = SpinPanel::instance())
        co_yield StartCoroutine(
            panel->swapSpinPanels(SpinPanel::Type::NORMAL, SpinPanel::SpinPanelSlideOutDirEnum::Right, 0.5f, false));
}

} // namespace casino
