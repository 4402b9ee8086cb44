#pragma once

#include "app/GameState.h"
#include "app/loading/Loading.h"
#include "dialogs/Dialog.h"
#include "platform/input/KeyCode.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/SceneObject.h"
#include "slots/display/SpinPanel.h"
#include "tests/support/GameTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace casino {

/// One of the four bets that a select-bet dialog offers, as the player sees it.
struct OfferedBet {
    std::string amount;
    /// Above the player's level: shown with a lock, and no button.
    bool isLocked = false;
    /// The lowest bet that brings the gift, shown with its coin.
    bool hasCoin = false;
};

inline std::string betPath(int index)
{
    return "Sizer/Bets/Bet " + std::to_string(index);
}

/// Checks the open dialog's bets against the table, lowest first.
inline void expectOfferedBets(const List<OfferedBet>& table)
{
    for (int index = 0; index < table.count(); ++index) {
        const OfferedBet& bet = table[index];
        SCOPED_TRACE(betPath(index));
        EXPECT_EQ(GameTest::textOf(betPath(index) + "/Label"), bet.amount);
        EXPECT_EQ(GameTest::isShown(betPath(index) + "/Lock"), bet.isLocked);
        if (bet.hasCoin)
            EXPECT_TRUE(GameTest::isShown(betPath(index) + "/Coin"));
        const Ref<SceneObject> button = GameTest::find(betPath(index));
        const Ref<TouchArea> area = button ? button->component<TouchArea>() : nullptr;
        ASSERT_TRUE(area);
        EXPECT_EQ(area->isEnabled(), !bet.isLocked) << "a locked bet cannot be taken";
    }
}

/// Takes the bet, and waits until the machine is ready to spin on it.
inline void takeBetAndPlay(GameTest& game, int index, const std::string& machine, int64_t amount)
{
    game.tap(betPath(index));
    game.waitFor("the machine", [&] { return GameState::gameKey() == machine && !Loading::isLoading(); });
    game.waitFor("the spin panel", [] { return SpinPanel::instance() && SpinPanel::instance()->isButtonsEnabled; });
    EXPECT_EQ(SpinPanel::betAmount(), amount);
}

/// The close button and the back key each leave the player where they were, with no machine started; `afterEach`
/// checks what else must be left as it was.
inline void expectClosingLaunchesNothing(
    GameTest& game, const std::function<void()>& askForTheBet, const std::function<void()>& afterEach = {})
{
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "the back key" : "the close button");
        askForTheBet();
        if (byBackKey)
            game.pressKey(KeyCode::Escape);
        else
            game.tap("Sizer/Close");
        game.seconds(2);
        EXPECT_FALSE(Dialog::isShowing()) << Dialog::currentTypeKey();
        EXPECT_FALSE(GameState::game());
        if (afterEach)
            afterEach();
    }
}

} // namespace casino
