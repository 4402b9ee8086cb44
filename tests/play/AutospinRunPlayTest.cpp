#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "core/game/DialogRequests.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/unlocks/GameUnlockedDialog.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Strings.h"
#include "services/RateMe.h"
#include "services/identity/SocialMember.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "standin/features/Levels.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

/// A run of autospins goes on past what comes by itself, which opens once the run is over; what the player asks for
/// opens at once.
class AutospinRunPlayTest : public GameTest {
protected:
    void enterTheMachine(const std::string& key = "orchard01")
    {
        startToLobby();
        closeDialogs();
        openMachine(key);
        waitFor("the machine", [] { return isMachineIdle() && !ToDoList::hasTask(); });
    }

    /// Counts the base game's spins as their reels start, and notes a dialog shown while the run still had spins to go.
    void watchTheRun()
    {
        const Held<SlotBaseGame> game = SlotBaseGame::instance();
        const bool isStopped = game->engine->isStopped();
        spins += wasStopped && !isStopped;
        wasStopped = isStopped;
        if (Dialog::isShowing() && game->hasAutoSpinsRemaining())
            shownDuringTheRun.push_back(Dialog::currentTypeKey());
    }

    /// Starts ten autospins in the machine and, once the run's second spin is under way, queues a dialog that comes by
    /// itself.
    void queueANoticeDuringARun()
    {
        enterTheMachine();
        startTenAutospins();
        waitFor("the run's second spin", [&] {
            watchTheRun();
            return spins >= 2;
        });
        DialogRequests::show("generic", Dict::create(D::TITLE, "Notice", D::MESSAGE, "It came by itself."));
    }

    int spins = 0;
    bool wasStopped = true;
    List<std::string> shownDuringTheRun;
};

TEST_F(AutospinRunPlayTest, ADialogThatComesByItselfWaitsForTheRunsLastSpin)
{
    queueANoticeDuringARun();
    EXPECT_TRUE(ToDoList::isDialogQueued("generic"));
    waitFor(
        "the notice",
        [&] {
            watchTheRun();
            return Dialog::currentTypeKey() == "generic";
        },
        300);
    EXPECT_EQ(spins, 10) << "The run stopped for the notice.";
    EXPECT_TRUE(shownDuringTheRun.empty()) << shownDuringTheRun.front() << " opened while the run went on.";
    EXPECT_TRUE(SlotBaseGame::instance()->engine->isStopped()) << "The notice opened over spinning reels.";
    closeDialogs();
    waitUntilIdle();
    EXPECT_EQ(actionsOfType("slots_spin15").count(), 10);
}

// The stop ends the run, and what waited for its end opens once the stopped spin is over.
TEST_F(AutospinRunPlayTest, StoppingTheRunLetsWhatWaitedOpenAfterTheStoppedSpin)
{
    queueANoticeDuringARun();
    tap("Go/Stop");
    waitFor("the notice", [] { return Dialog::currentTypeKey() == "generic"; });
    EXPECT_FALSE(SlotBaseGame::instance()->hasAutoSpinsRemaining());
    EXPECT_LT(actionsOfType("slots_spin15").count(), 10);
    closeDialogs();
}

// The out-of-credits offer ends the run, and opens as the spin that left the player short ends.
TEST_F(AutospinRunPlayTest, RunningOutOfCreditsEndsTheRunWithTheOffer)
{
    enterTheMachine();
    server.setCredits(2500);
    restart();
    waitFor("the machine or the lobby", [] { return GameState::isMainLobby() || SlotBaseGame::instance(); });
    closeDialogs();
    if (!SlotBaseGame::instance())
        openMachine("orchard01");
    waitFor("the machine", [] { return isMachineIdle() && !ToDoList::hasTask(); });
    startTenAutospins();
    waitFor("the offer", [] { return Dialog::currentTypeKey() == "need_credits_braq"; }, 300);
    EXPECT_FALSE(SlotBaseGame::instance()->hasAutoSpinsRemaining()) << "The run goes on under the offer.";
    EXPECT_LT(actionsOfType("slots_spin15").count(), 10);
    closeDialogs();
}

// The level that a spin of the run reaches is the player's, but its dialog waits for the run to end as well: only
// the spin's own prizes, which the spin waits for, show while it runs. The levels that later spins reach join it, so
// one dialog tells and pays them all, where each brought its own dialog, one after the other.
TEST_F(AutospinRunPlayTest, TheLevelsReachedInTheRunOpenOneDialogAfterIt)
{
    server.overrideTables(
        DataNode::parse(R"({"settings": {"levels": {"per_level": 0, "first_threshold": 1000, "growth": 1}}})"));
    enterTheMachine();
    startTenAutospins();
    waitFor(
        "the level-up",
        [&] {
            watchTheRun();
            return Dialog::currentTypeKey() == "level_up";
        },
        300);
    EXPECT_EQ(spins, 10);
    EXPECT_TRUE(shownDuringTheRun.empty()) << shownDuringTheRun.front() << " opened while the run went on.";
    int reached = 0;
    server.withPlayer([&](standin::Player& player) { reached = standin::Levels::levelOf(player); });
    ASSERT_GT(reached, 2) << "The run reaches more than one level.";
    waitFor("the dialog to settle", [] { return !Dialog::isAnimating(); });
    // Each machine that the levels open has its dialog, and the next machine each names is one still locked.
    List<std::string> nextMachines;
    const List<std::string> opened = playDialogsUntilQuiet(5, [&](const std::string& key) {
        if (const auto unlocked = Dialog::current().as<GameUnlockedDialog>()) {
            const auto next = unlocked->dialogArgs->valueOr(D::OPTION1).valueOr(Shared<LobbyGame>());
            ASSERT_TRUE(next) << key;
            EXPECT_GT(next->unlockLevel(), reached) << next->keyName;
            if (nextMachines.empty()) {
                seconds(5);
                screenshot("autospins/new_machine_after_levels.png");
            }
            nextMachines.push_back(next->keyName);
        }
        closeTopDialog();
    });
    EXPECT_EQ(std::ranges::count(opened, std::string("level_up")), 1) << join(opened, ", ");
    EXPECT_GE(nextMachines.count(), 2) << join(opened, ", ");
    EXPECT_EQ(SlotsPlayer::instance()->socialMember->experienceLevel, reached);
    settle();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

// The rating prompt that a guest's big win asks for comes by itself: a big win in the run leaves it waiting for the
// run to end, and it opens once the last spin is over.
TEST_F(AutospinRunPlayTest, TheRatingPromptOfABigWinInTheRunWaitsForItsEnd)
{
    enterTheMachine();
    // The live data asks a rating of players from level 10 on only.
    RateMe::MIN_PROMPT_LEVEL = 1;
    ASSERT_FALSE(SlotsPlayer::isFacebookUser());
    server.force("orchard01", "big_win");
    startTenAutospins();
    bool wasBigWinShown = false;
    waitFor(
        "the rating prompt",
        [&] {
            watchTheRun();
            wasBigWinShown |= static_cast<bool>(SlotBaseGame::instance()->bigWinSceneObject);
            return Dialog::currentTypeKey() == "rate_me";
        },
        300);
    EXPECT_TRUE(wasBigWinShown);
    EXPECT_EQ(spins, 10) << "The run stopped for the rating prompt.";
    EXPECT_TRUE(shownDuringTheRun.empty()) << shownDuringTheRun.front() << " opened while the run went on.";
    closeDialogs();
}

// Free spins won in the run play out and the run goes on after their summary with the spins it had left: nothing of
// the bonus ends it, and the level that the run reaches waits for its last spin.
TEST_F(AutospinRunPlayTest, TheRunGoesOnAfterTheFreeSpinsItWins)
{
    enterTheMachine("ani04");
    server.force("ani04", "free_spins");
    startTenAutospins();
    bool wereFreeSpinsPlayed = false;
    waitFor(
        "the free spins' end",
        [&] {
            watchTheRun();
            const bool isInFreeSpins = static_cast<bool>(FreeSpinGame::instance());
            wereFreeSpinsPlayed |= isInFreeSpins;
            return wereFreeSpinsPlayed && !isInFreeSpins;
        },
        400);
    waitFor("the summary's close", [&] {
        watchTheRun();
        return Dialog::currentTypeKey() != "bonus_summary";
    });
    const int leftAfterTheBonus = SlotBaseGame::instance()->autoSpins();
    // The summary is the winning spin's own; what comes by itself after it waits for the run.
    shownDuringTheRun.clear();
    ASSERT_TRUE(wereFreeSpinsPlayed);
    EXPECT_EQ(leftAfterTheBonus, 9) << "The free spins ended the run.";
    waitFor(
        "the run's last spin",
        [&] {
            watchTheRun();
            return spins >= 10 && SlotBaseGame::instance()->engine->isStopped()
                && !SlotBaseGame::instance()->hasAutoSpinsRemaining();
        },
        300);
    EXPECT_EQ(actionsOfType("slots_spin15").count(), 10);
    EXPECT_TRUE(shownDuringTheRun.empty()) << shownDuringTheRun.front() << " opened while the run went on.";
    closeDialogs();
}

} // namespace
} // namespace casino
