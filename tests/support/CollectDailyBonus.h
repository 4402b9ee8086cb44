#pragma once

#include "dialogs/Dialog.h"
#include "features/dailybonus/DailyBonusButton.h"
#include "features/dailybonus/superstreak/SuperStreakBonusDialog.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/GameTest.h"

namespace casino {

/// Collects the daily bonus by the lobby's button, the super streak's wheels played through to their breakdown when
/// it comes, and says whether it came. A player who has spun meets the button first as a guide over the lobby, which
/// collects as well.
inline bool collectTheDailyBonus(GameTest& game)
{
    game.waitFor("the daily bonus", [] {
        const Held<DailyBonusButton> button = DailyBonusButton::instance();
        return button && button->sceneObject()->find("Ready/Collect");
    });
    const Ref<SceneObject> button = DailyBonusButton::instance()->sceneObject();
    const Ref<SceneObject> guide = button->find("Guide/Button");
    game.tap(guide && guide->isActive() ? guide : button->find("Ready/Collect"));
    game.seconds(3);
    const bool isSuperStreak = Dialog::currentTypeKey() == "super_streak_bonus";
    if (const Ref<SuperStreakBonusDialog> streak = Dialog::current().as<SuperStreakBonusDialog>())
        game.waitFor("the streak's wheels and breakdown", [streak] { return streak->isReadyToClose; }, 120);
    game.closeDialogs();
    game.settle();
    return isSuperStreak;
}

} // namespace casino
