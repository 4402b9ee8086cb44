#include "app/loading/Loading.h"
#include "dialogs/Dialog.h"
#include "lobby/data/GameExperience.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

using FramesAtRestPlayTest = GameTest;

/// Long enough since the player's last input for a screen at rest to take fewer frames.
constexpr double playerAway = Window::secondsBeforeIdle + 60;

// A lobby left alone takes fewer frames, but not under its dialogs; a machine's autospins, played with no input at
// all, keep every one of theirs, reels, wins and count-ups between the spins included.
TEST_F(FramesAtRestPlayTest, AMachinesAutospinsKeepEveryFrameWhileALobbyLeftAloneTakesFewer)
{
    startToLobby();
    for (int i = 0; i < 600 && (Dialog::isShowing() || Loading::isLoading()); ++i) {
        EXPECT_FALSE(Screen::isAtRest()) << "under " << Dialog::currentTypeKey();
        closeDialogs();
        frames(1);
    }
    seconds(2);
    ASSERT_FALSE(Dialog::isShowing());
    EXPECT_TRUE(Screen::isAtRest());
    EXPECT_FALSE(Window::showsEachFrame(playerAway));
    EXPECT_TRUE(Window::showsEachFrame(0)) << "the player's input shows every frame again";

    openMachine("orchard01");
    EXPECT_FALSE(Screen::isAtRest()) << "in a machine";
    const int spinsBefore = GameExperience::totalSpinCount;
    startTenAutospins();
    int framesPlayed = 0;
    int framesAtRest = 0;
    waitFor(
        "ten autospins",
        [&] {
            ++framesPlayed;
            framesAtRest += Window::showsEachFrame(playerAway) ? 0 : 1;
            // What came during the run opens at its end, and waits for the player.
            return GameExperience::totalSpinCount - spinsBefore >= 10 && (isMachineIdle() || Dialog::isShowing());
        },
        600);
    closeDialogs();
    EXPECT_GT(framesPlayed, 100);
    EXPECT_EQ(framesAtRest, 0) << "of " << framesPlayed << " frames of autospins";

    returnToLobby();
    closeDialogs();
    seconds(2);
    closeDialogs();
    seconds(1);
    EXPECT_TRUE(Screen::isAtRest()) << "back in the lobby";
}

} // namespace

} // namespace casino
