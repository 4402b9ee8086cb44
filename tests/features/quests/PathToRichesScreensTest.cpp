#include "app/player/SlotsPlayer.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "features/promotions/DoSomething.h"
#include "features/quests/PTRChallengeOverDialog.h"
#include "features/quests/PTRChallengeProgressDialog.h"
#include "features/quests/PTRGameBoardDialog.h"
#include "features/quests/PTRNodeInfo.h"
#include "features/quests/PTRSlideController.h"
#include "features/quests/PTRWheelDialog.h"
#include "features/quests/PTRYouWonDialog.h"
#include "features/quests/PathToRiches.h"
#include "features/quests/PathToRichesMOTD.h"
#include "features/quests/PathToRichesUI.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopJXT.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "tests/features/quests/TenNodePath.h"
#include "tests/support/DialogSamples.h"

#include <cmath>

namespace casino {

namespace {

/// Starts the game on a running path with the player on node `inventory`, and clears what it shows at start.
void startOnPath(
    GameTest& game, int inventory, int64_t secondsLeft = 7 * 86400, const DataNode& nodes = testing_path::tenNodes())
{
    DataNode all = testing_path::tables(inventory, static_cast<int64_t>(GameTest::unixStart), secondsLeft);
    all["login"]["quests"]["path_to_riches"]["quest_path_to_riches"]["nodes"] = nodes.toText();
    if (nodes.size() != 10) {
        DataNode multipliers = DataNode::array();
        for (int i = 0; i < nodes.size(); ++i)
            multipliers.push(i + 2);
        all["login"]["quests"]["path_to_riches"]["award_multipliers"] = multipliers;
    }
    game.server.overrideTables(all);
    if (SlotsPlayer::instance())
        game.restart();
    else
        game.startToLobby();
    game.closeDialogs();
}

template <typename T>
Ref<T> openDialog()
{
    const Ref<DialogBase> dialog = Dialog::current();
    return dialog ? dialog->sceneObject()->component<T>() : nullptr;
}

REGISTER_DIALOG_SAMPLE("ptr_game_board", [](GameTest& game) {
    startOnPath(game, 3);
    PTRGameBoardDialog::showDialog(nullptr, false, true);
});
REGISTER_DIALOG_SAMPLE("ptr_motd", [](GameTest& game) {
    startOnPath(game, 3);
    PathToRichesMOTD::showDialog("", false);
});
REGISTER_DIALOG_SAMPLE("ptr_challenge_progress", [](GameTest& game) {
    startOnPath(game, 3);
    PTRChallengeProgressDialog::showDialog(PathToRiches::getCurrentNodeInfo(), false, false);
});
REGISTER_DIALOG_SAMPLE("ptr_final_wheel", [](GameTest& game) {
    startOnPath(game, 3);
    PTRWheelDialog::showDialog(false);
});
REGISTER_DIALOG_SAMPLE("ptr_challenge_over", [](GameTest& game) {
    startOnPath(game, 3);
    PTRChallengeOverDialog::showDialog();
});
REGISTER_DIALOG_SAMPLE("ptr_you_won", [](GameTest& game) {
    startOnPath(game, 4);
    PTRYouWonDialog::showDialog(PathToRiches::nodeInfos[3]);
});

class PathToRichesScreensTest : public GameTest {
public:
    void waitForDialog(const std::string& key)
    {
        waitFor(key, [key] { return Dialog::currentTypeKey() == key && !Dialog::isAnimating(); });
    }

    void expectCreditsAgree()
    {
        seconds(1);
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    }

    void screenshots(const std::string& name)
    {
        for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
            Screen::setSize(size);
            frames(3);
            screenshot(name + "_" + std::to_string(size.width) + ".png");
        }
        Screen::setSize({1280, 720});
        frames(2);
    }

    /// Spins a loss that finishes the current challenge, whose dialog then shows.
    void spinToMilestone(const std::string& machine, const std::string& force = "loss")
    {
        waitFor("the machine", isMachineIdle);
        server.force(machine, force);
        tap("Go/Spin");
        waitForDialog("ptr_challenge_progress");
    }

    /// Presses the progress dialog's main button.
    void pressOk() { tap("Sizer/Ok"); }
};

TEST(PathToRichesWheelRules, FanfareTiersAndStopAngles)
{
    struct Case {
        int multiplier;
        int max;
        int tier;
    };
    for (const Case& c : {Case{10, 10, 4}, Case{5, 10, 2}, Case{3, 10, 2}, Case{2, 10, 1}, Case{6, 10, 3}})
        EXPECT_EQ(PTRWheelDialog::fanfareTier(c.multiplier, c.max), c.tier) << c.multiplier << " of " << c.max;
    EXPECT_FLOAT_EQ(PTRWheelDialog::stopRotationForWedge(7, 2), 342);
    EXPECT_FLOAT_EQ(PTRWheelDialog::stopRotationForWedge(0, 2), 90);
}

TEST_F(PathToRichesScreensTest, TheBoardShowsEachNodesStateAndOpensFromTheTopBarTheCarouselAndTheMessage)
{
    startOnPath(*this, 3);
    const Ref<PathToRichesUI> counter = Overlay::instance()->topJXT->pathToRichesUI;
    ASSERT_TRUE(counter && counter->sceneObject()->isActive());
    EXPECT_EQ(counter->nodeCount->text(), "4");
    screenshots("ptr_top_bar");

    tap("PathToRiches");
    waitForDialog("ptr_game_board");
    seconds(1);
    const Ref<PTRGameBoardDialog> board = openDialog<PTRGameBoardDialog>();
    ASSERT_EQ(board->nodeList.count(), 11);
    for (int i = 0; i < 10; ++i) {
        const Ref<Transform> node = board->nodeList[i]->transform();
        EXPECT_EQ(node->find("Locked")->sceneObject()->isActiveSelf(), i > 3) << i;
        EXPECT_EQ(node->find("Icon/Reward")->sceneObject()->isActiveSelf(), i < 3) << i;
        EXPECT_EQ(node->find("Icon/Challenge")->sceneObject()->isActiveSelf(), i == 3) << i;
    }
    EXPECT_FALSE(board->arrow->isActive()) << "Only a player on the first node is shown it.";
    EXPECT_TRUE(showsText("Ends In: "));
    EXPECT_NEAR(board->playerIcon->transform()->position().x, board->nodeList[3]->transform()->position().x, 0.5f);
    screenshots("ptr_board");

    // A drag never takes the landscape past either end.
    const Ref<PTRSlideController> slide = board->sceneObject()->componentInChildren<PTRSlideController>();
    const Ref<Transform> land = slide->transform()->find("Fore");
    for (const auto& [from, to] :
        {std::pair{Vec2{1100, 400}, Vec2{100, 400}}, std::pair{Vec2{100, 400}, Vec2{1200, 400}}}) {
        for (int drags = 0; drags < 6; ++drags) {
            drag(from, to, 6);
            seconds(0.3);
            EXPECT_GE(land->localPosition().x, slide->leftBound);
            EXPECT_LE(land->localPosition().x, slide->rightBound);
        }
    }
    tap("Close");
    waitFor("the board to close", [] { return !PTRGameBoardDialog::instance(); });

    DoSomething::now("path_to_riches", "");
    waitForDialog("ptr_game_board");
    seconds(1);
    Dialog::close();
    waitFor("the board to close", [] { return !PTRGameBoardDialog::instance(); });

    PathToRichesMOTD::showDialog("jxt_path_to_riches", true);
    waitForDialog("ptr_motd");
    screenshots("ptr_motd");
    tap("Sizer/Strip");
    waitForDialog("ptr_game_board");
    closeDialogs();
}

TEST_F(PathToRichesScreensTest, TheArrowPointsAtTheFirstNodeUntilItIsOpened)
{
    startOnPath(*this, 0);
    PTRGameBoardDialog::showDialog(nullptr, false, false);
    waitForDialog("ptr_game_board");
    const Ref<PTRGameBoardDialog> board = openDialog<PTRGameBoardDialog>();
    ASSERT_TRUE(board->arrow->isActive());
    tap(board->nodeList[0]->transform()->find("Touch")->sceneObject());
    EXPECT_FALSE(board->arrow->isActive());
    EXPECT_TRUE(CustomPlayerData::getBool(CustomPlayerData::HAS_CLICKED_FIRST_PTR_NODE));
    waitForDialog("ptr_challenge_progress");
    screenshots("ptr_progress_open");
    closeDialogs();
}

TEST_F(PathToRichesScreensTest, ACoinNodeDoneBySpinsFliesItsWedgeThenPaysOnceAndWalksTheMarkerOn)
{
    startOnPath(*this, 0);
    openMachine("orchard01");
    spinALoss("orchard01");
    spinToMilestone("orchard01");
    const Ref<PTRChallengeProgressDialog> progress = openDialog<PTRChallengeProgressDialog>();
    EXPECT_TRUE(progress->isCurrentChallengeComplete);
    pressOk();
    EXPECT_TRUE(progress->animationIsPlaying);
    seconds(2.5);
    screenshots("ptr_progress_collected");
    pressOk();
    waitForDialog("ptr_game_board");
    const Ref<PTRGameBoardDialog> board = openDialog<PTRGameBoardDialog>();
    EXPECT_EQ(PathToRiches::currentQuestNodeIndex, 1);
    waitFor("the marker to reach the next node", [&] {
        return std::abs(board->playerIcon->transform()->position().x - board->nodeList[1]->transform()->position().x)
            < 18;
    });
    expectCreditsAgree();
    closeDialogs();
}

} // namespace

} // namespace casino
