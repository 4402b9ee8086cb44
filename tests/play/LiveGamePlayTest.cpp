#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "features/dailybonus/DailyBonusButton.h"
#include "features/dailybonus/superstreak/SuperStreakBonusDialog.h"
#include "platform/base/Strings.h"
#include "platform/scene/SceneObject.h"
#include "standin/core/Player.h"
#include "store/charms/Charm.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

/// The game as ./run serves it: the stand-in's own data, every live feature on.
class LiveGamePlayTest : public GameTest {
public:
    LiveGamePlayTest()
        : GameTest(Tables::Live)
    {
    }

    /// Closes each dialog that opens, until none has opened for a few seconds, and names them in the order they came.
    List<std::string> dialogsThatOpen()
    {
        constexpr double quietSeconds = 5;
        List<std::string> opened;
        double quiet = 0;
        while (quiet < quietSeconds) {
            if (Dialog::isShowing() && !Dialog::isAnimating()) {
                opened.push_back(Dialog::currentTypeKey());
                closeTopDialog();
                quiet = 0;
            }
            seconds(0.5);
            quiet += Dialog::isShowing() ? 0 : 0.5;
        }
        return opened;
    }
};

/// The most dialogs that any one moment of a visit may open by itself: more would hide the lobby behind a stack.
constexpr int mostDialogsAtOnce = 2;

TEST_F(LiveGamePlayTest, NoMomentOfAVisitOpensMoreThanAFewDialogs)
{
    startToLobby();
    const List<std::string> first = dialogsThatOpen();
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount) << "after the first visit's dialogs";
    openMachine("orchard01");
    for (int spin = 0; spin < 3; ++spin)
        spinALoss("orchard01");
    returnToLobby();
    const List<std::string> back = dialogsThatOpen();
    restart();
    const List<std::string> second = dialogsThatOpen();
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount) << "after the second visit's dialogs";
    const std::string opened = "first visit: " + join(first, ", ") + "\nfirst return to the lobby: " + join(back, ", ")
        + "\nsecond visit: " + join(second, ", ");
    EXPECT_LE(first.count(), mostDialogsAtOnce) << opened;
    EXPECT_LE(back.count(), mostDialogsAtOnce) << opened;
    EXPECT_LE(second.count(), mostDialogsAtOnce) << opened;
}

// A new player meets the live features by playing: the super streak where the daily bonus is collected, and the
// charm that the account starts with.
TEST_F(LiveGamePlayTest, ANewPlayerMeetsTheSuperStreakAndACharm)
{
    startToLobby();
    closeDialogs();
    EXPECT_TRUE(Charm::isClientEnabled) << "charms";
    int heldCharms = 0;
    server.withPlayer([&](standin::Player& player) {
        heldCharms = player.state("charms").get("held").get("xp_boost_2x").get("count").asInt();
    });
    EXPECT_EQ(heldCharms, 1) << "the starting charm";

    waitFor("the daily bonus", [] {
        const Held<DailyBonusButton> button = DailyBonusButton::instance();
        return button && button->sceneObject()->find("Ready/Collect");
    });
    tap(DailyBonusButton::instance()->sceneObject()->find("Ready/Collect"));
    waitFor("the super streak", [] { return Dialog::currentTypeKey() == "super_streak_bonus"; });
    const Ref<SuperStreakBonusDialog> streak = Dialog::current().as<SuperStreakBonusDialog>();
    waitFor("the streak's wheels and breakdown", [streak] { return streak->isReadyToClose; }, 120);
    closeDialogs();
    settle();
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount) << "after the super streak";
}

} // namespace

} // namespace casino
