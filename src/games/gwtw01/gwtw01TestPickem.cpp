/*
 * Ends a bonus the moment it starts: init adds up the stored wheel outcome's entries and hands the
 * sum to the presenter, while the two picking callbacks just wait a frame.
 */
#include "games/gwtw01/gwtw01TestPickem.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelPick.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(gwtw01TestPickem, PickingGame<WheelOutcome>);

void gwtw01TestPickem::init()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    const Shared<BaseBonusGameOutcome> stored = manager->outcomes.valueOr(BonusGameType::PORTAL);
    init(stored.as<WheelOutcome>());
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // A wheel pick's credits already carry both wager multipliers, so they are paid as they stand.
    while (outcome) {
        // Each call takes the next entry, so the loop runs until the entries give out; entries of
        // 200 and 300 add 500 to currentPayout.
        const Shared<WheelPick> entry = outcome->getNextEntry();
        if (!entry)
            break;
        presenter->currentPayout += entry->credits;
    }
    manager->multiBonusGamePayout += presenter->currentPayout * manager->currentMultiplier;
    presenter->gameEnded();
}

Routine gwtw01TestPickem::pickemButtonPressedCoroutine(Ref<SceneObject>)
{
    co_yield nextFrame;
}

Routine gwtw01TestPickem::pickMeAnimCallback()
{
    co_yield nextFrame;
}

} // namespace casino
