/*
 * Decides where a finished spin leads. A pick with credits goes to rollupAndEnd(); any other plays
 * the win animation, takes the picking game's outcome out of the current bonus outcome and swaps
 * the scene over. wheelPick and pickingGame have to be set by then, as both are used without a
 * check.
 */
#include "bonus/wheel/WheelGameIntoPickingGame.h"

#include "bonus/BonusGameManager.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickingGameUsingPickemOutcome.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

REGISTER_COMPONENT(WheelGameIntoPickingGame, WheelGame);

void WheelGameIntoPickingGame::describe(Description<WheelGameIntoPickingGame>& type)
{
    type.field("pickingGame", &WheelGameIntoPickingGame::pickingGame)
        .field("objToHideOnPickingGameShow", &WheelGameIntoPickingGame::objToHideOnPickingGameShow);
}

Routine WheelGameIntoPickingGame::onWheelSpinCompleteCoroutine()
{
    if (wheelPick->credits > 0) {
        StartCoroutine(rollupAndEnd());
        co_return;
    }
    co_yield StartCoroutine(showWinSliceAnimation());
    // Stored before the transition, which takes no argument and hands this member to the picking
    // game.
    pickemOutcome = makeShared<PickemOutcome>(
        SlotOutcome::getBonusGameOutcome(BonusGameManager::currentBonusGameOutcome, wheelPick->bonusGame));
    transitionToPickingGame();
}

void WheelGameIntoPickingGame::transitionToPickingGame()
{
    show(objToHideOnPickingGameShow, false);
    show(pickingGame->sceneObject());
    pickingGame->init(pickemOutcome);
}

} // namespace casino
