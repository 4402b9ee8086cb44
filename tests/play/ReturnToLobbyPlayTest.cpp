#include <vector>

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/AudioInfo.h"
#include "platform/base/DataNode.h"
#include "platform/engine/Time.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "services/RateMe.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

class ReturnToLobbyPlayTest : public GameTest {
public:
    /// Closes every dialog the lobby opens, and tells how many of them asked the guest to connect.
    int connectPromptsWhileClosing()
    {
        int prompts = 0;
        seconds(1);
        for (int i = 0; i < 20 && Dialog::isShowing(); ++i) {
            if (Dialog::currentTypeKey() == "antisocial")
                ++prompts;
            if (!Dialog::isAnimating())
                Dialog::close();
            seconds(1);
        }
        return prompts;
    }
};

// A guest is asked to connect the first time the lobby wakes after a spin, and left alone on every later return and
// after a restart, so that a tap meant for a machine never lands on the prompt.
TEST_F(ReturnToLobbyPlayTest, AGuestIsAskedToConnectOnceAndNotOnEveryReturn)
{
    startToLobby();
    closeDialogs();
    std::vector<int> prompts;
    for (int visit = 0; visit < 3; ++visit) {
        openMachine("ani04");
        spinALoss("ani04");
        returnToLobby();
        prompts.push_back(connectPromptsWhileClosing());
    }
    // Having been asked is kept with the device's settings.
    restart();
    closeDialogs();
    openMachine("ani04");
    spinALoss("ani04");
    returnToLobby();
    prompts.push_back(connectPromptsWhileClosing());
    EXPECT_EQ(prompts, (std::vector<int>{1, 0, 0, 0}));
}

// A machine left behind lets go of its templates, of the scenes made from its record and of the entries made for the
// sounds that the table does not list, which its next visit makes again; what was put in place by hand, and the
// table's own entries, stay.
TEST_F(ReturnToLobbyPlayTest, AMachineLeftLetsGoOfItsTemplatesScenesAndUnlistedSounds)
{
    Resources::put("machines/ani04/kept", DataNode::object({{"kept", true}}));
    startToLobby();
    closeDialogs();
    const Shared<AudioInfo> listed = AudioInfo::find("*stop");
    ASSERT_TRUE(listed);
    for (int visit = 0; visit < 2; ++visit) {
        openMachine("ani04");
        const Ref<SceneObject> baseGame = Templates::load("machines/ani04/base_game");
        const Shared<const DataNode> scene = Resources::data("machines/ani04/base_game");
        const Shared<AudioInfo> unlisted = AudioInfo::findOrDerive("Ani04ReelStop");
        ASSERT_TRUE(baseGame);
        ASSERT_TRUE(scene);
        ASSERT_TRUE(unlisted);
        EXPECT_EQ(AudioInfo::findOrDerive("ani04reelstop"), unlisted) << "kept while the machine lasts";
        spinALoss("ani04");
        returnToLobby();
        EXPECT_FALSE(baseGame) << visit;
        EXPECT_NE(Resources::data("machines/ani04/base_game"), scene) << visit;
        EXPECT_TRUE(Resources::data("machines/ani04/kept")) << visit;
        const Shared<AudioInfo> madeAgain = AudioInfo::findOrDerive("Ani04ReelStop");
        EXPECT_NE(madeAgain, unlisted) << visit;
        EXPECT_EQ(madeAgain->clipKey, unlisted->clipKey) << visit;
        EXPECT_EQ(AudioInfo::find("*stop"), listed) << visit;
    }
}

// The home button is off while the bonus's win is counted in after its summary; a tap on it then is not lost: the
// player is taken home, with the win, once the machine comes to rest.
TEST_F(ReturnToLobbyPlayTest, TheFirstTapOnHomeAfterABonusSummaryLeavesOnceTheWinIsIn)
{
    startToLobby();
    openMachine("aurora01");
    waitUntilIdle();
    server.force("aurora01", "free_spins");
    tap("Go/Spin");
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 600);
    seconds(1);
    tap("Sizer/Collect");
    waitFor("the summary to close", [] { return !Dialog::isShowing(); });
    const Ref<ImageButton> home = Overlay::instance()->top->lobbyButton;
    ASSERT_FALSE(home->isClickable()) << "the win is still being counted";
    tapAt(drawnAt(home->sceneObject()).xy());
    waitFor("the lobby", [] { return GameState::isMainLobby(); }, 120);
    reachLobby();
    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

// Home tapped while a run of autospins spins ends the run there and then, its AUTO count giving way to SPIN, and the
// player is taken home once the spin under way rests, with no spin of the run after the tap.
TEST_F(ReturnToLobbyPlayTest, HomeTappedUnderAutospinsEndsTheRunAtOnceAndLeavesOnceTheSpinRests)
{
    startToLobby();
    openMachine("orchard01");
    waitUntilIdle();
    server.force("orchard01", "loss");
    startTenAutospins();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    waitFor("the run's first spin", [&] { return game->autoSpins() == 9 && !game->engine->isStopped(); });
    const Ref<ImageButton> home = Overlay::instance()->top->lobbyButton;
    ASSERT_FALSE(home->isClickable()) << "Home is off while the run spins.";
    tapAt(drawnAt(home->sceneObject()).xy());
    frames(2);
    EXPECT_EQ(game->autoSpins(), 0) << "The tap ends the run at once.";
    EXPECT_EQ(find("Auto/Auto Spin")->transform()->localPosition().y, 0) << "AUTO comes back.";
    const double tapped = Time::realTime();
    waitFor("the lobby", [] { return GameState::isMainLobby(); }, 30);
    EXPECT_LT(Time::realTime() - tapped, 10) << "Home follows the spin under way.";
    EXPECT_EQ(actionsOfType("slots_spin15").count(), 1) << "No spin of the run comes after the tap.";
    reachLobby();
    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

// The back key does nothing while a big win is shown, and the player stays in the machine. The rating prompt that a
// guest gets after it is closed by one press, again in the machine; only the next press leaves for the lobby.
TEST_F(ReturnToLobbyPlayTest, TheBackKeyWaitsOutABigWinClosesTheRatingPromptAndOnlyThenLeaves)
{
    startToLobby();
    // The live data asks a rating of players from level 10 on only.
    RateMe::MIN_PROMPT_LEVEL = 1;
    openMachine("orchard01");
    waitUntilIdle();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    server.force("orchard01", "big_win");
    tap("Go/Spin");
    waitFor("the big win", [&] { return static_cast<bool>(game->bigWinSceneObject); }, 60);
    pressKey(KeyCode::Escape);
    waitFor("the rating prompt", [] { return Dialog::currentTypeKey() == "rate_me" && !Dialog::isAnimating(); }, 60);
    ASSERT_TRUE(game) << "the back key left the machine under its big win";
    pressKey(KeyCode::Escape);
    waitFor("the prompt to close", [] { return !Dialog::isShowing(); });
    seconds(2);
    EXPECT_TRUE(game) << "the press that closed the prompt left the machine too";
    EXPECT_FALSE(GameState::isMainLobby());
    pressKey(KeyCode::Escape);
    waitFor("the lobby", [] { return GameState::isMainLobby(); }, 120);
    reachLobby();
}

} // namespace

} // namespace casino
