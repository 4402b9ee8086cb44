#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "features/dailybonus/DailyBonusButton.h"
#include "features/dailybonus/superstreak/SuperStreakBonusDialog.h"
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
#include "platform/base/Strings.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "server/Server.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "standin/core/Player.h"
#include "store/CreditsEconomy.h"
#include "tests/features/quests/TenNodePath.h"
#include "tests/support/BookedPrize.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/ScreenRows.h"
#include "tests/support/TextFitWatch.h"

#include <algorithm>
#include <cmath>

namespace casino {

namespace {

/// Starts the game on a running path with the player on node `inventory`, and clears what it shows at start.
void startOnPath(
    GameTest& game, int inventory, int64_t secondsLeft = 7 * 86400, const DataNode& nodes = testing_path::tenNodes())
{
    DataNode all = testing_path::tables(inventory, static_cast<int64_t>(game.clock.unixSeconds()), secondsLeft);
    all["login"]["quests"]["path_to_riches"]["quest_path_to_riches"]["nodes"] = nodes.toText();
    if (nodes.size() != 10) {
        DataNode multipliers = DataNode::array();
        for (int i = 0; i < nodes.size(); ++i)
            multipliers.push(i + 2);
        all["login"]["quests"]["path_to_riches"]["award_multipliers"] = multipliers;
    }
    game.server.overrideTables(all);
    if (SlotsPlayer::isLoggedIn) {
        // The server keeps the player's own copy of the path; a new one starts from the tables.
        game.server.withPlayer([](standin::Player& player) { player.state("path_to_riches") = DataNode(); });
        game.restart();
    } else
        game.startToLobby();
    game.closeDialogs();
}

/// The event over on the server, which plays the final wheel only once the path ends; the client goes on with the
/// window that its login gave it.
void endThePathOnTheServer(GameTest& game)
{
    DataNode ended = DataNode::object({{"live_data", DataNode::object()}});
    ended["live_data"]["QUESTS_ACTIVE_QUEST_END_DATE"] = game.server.now();
    game.server.overrideTables(ended);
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
    // The three nodes passed took bets, which the final wheel that closing spins multiplies.
    game.server.withPlayer(
        [](standin::Player& player) { player.state("path_to_riches")["total_progressive"] = 30000; });
    endThePathOnTheServer(game);
    PTRChallengeOverDialog::showDialog();
});
REGISTER_DIALOG_SAMPLE("ptr_you_won", [](GameTest& game) {
    startOnPath(game, 4);
    PTRYouWonDialog::showDialog(PathToRiches::nodeInfos[3]);
});

class PathToRichesScreensTest : public GameTest {
public:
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
            EXPECT_EQ(TextFitWatch::wheelPrizeFaults(), "") << name << " at " << size.width;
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

    /// Plays the last node's challenge out in orchard01, three losses and the spin that finishes it, through both
    /// presses of its dialog and back to the board.
    void finishTheLastNode()
    {
        openMachine("orchard01");
        for (int spin = 0; spin < 3; ++spin)
            spinALoss("orchard01");
        spinToMilestone("orchard01");
        pressOk();
        seconds(2.5);
        pressOk();
        waitForDialog("ptr_game_board");
    }

    void walkTheMarkerOnAfterACoinNode(const DataNode& nodes);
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
    // From the board the message opens at once, and its strip only takes the player back.
    tap("Info");
    waitForDialog("ptr_motd");
    tap("Sizer/Strip");
    waitForDialog("ptr_game_board");
    EXPECT_EQ(board, openDialog<PTRGameBoardDialog>());

    tap("Close");
    waitFor("the board to close", [] { return !PTRGameBoardDialog::instance(); });

    DoSomething::now("path_to_riches", "");
    waitForDialog("ptr_game_board");
    seconds(1);
    Dialog::close();
    waitFor("the board to close", [] { return !PTRGameBoardDialog::instance(); });

    // Unasked, the message comes as a return's one prompt: the start has had its own.
    ToDoList::beginArrival();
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
    // It shows on the screen at either shape, beside the node that it points at.
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        SCOPED_TRACE(size.width);
        Screen::setSize(size);
        frames(3);
        const std::optional<Bounds> hand = screenAreaOf(board->arrow);
        ASSERT_TRUE(hand);
        EXPECT_GE(hand->min().x, 0);
    }
    screenshots("ptr_arrow");
    tap(board->nodeList[0]->transform()->find("Touch")->sceneObject());
    EXPECT_FALSE(board->arrow->isActive());
    EXPECT_TRUE(CustomPlayerData::getBool(CustomPlayerData::HAS_CLICKED_FIRST_PTR_NODE));
    waitForDialog("ptr_challenge_progress");
    screenshots("ptr_progress_open");
    closeDialogs();
}

TEST_F(PathToRichesScreensTest, ACoinNodeDoneBySpinsFliesItsWedgeThenPaysOnceAndWalksTheMarkerOn)
{
    // A short path spaces its nodes further apart, so the marker has further to walk.
    DataNode threeNodes = DataNode::object();
    for (const char* node : {"node_1", "node_2", "node_3"})
        threeNodes[node] = testing_path::tenNodes()[node];
    for (const DataNode& nodes : {testing_path::tenNodes(), threeNodes}) {
        SCOPED_TRACE(nodes.size());
        walkTheMarkerOnAfterACoinNode(nodes);
    }
}

void PathToRichesScreensTest::walkTheMarkerOnAfterACoinNode(const DataNode& nodes)
{
    startOnPath(*this, 0, 7 * 86400, nodes);
    openMachine("orchard01");
    screenshots("ptr_in_game");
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
    const auto markerX = [&] { return board->playerIcon->transform()->position().x; };
    const auto nodeX = [&] { return board->nodeList[1]->transform()->position().x; };
    // A unit of the landscape is some 0.004 of the world's.
    waitFor("the marker to reach the next node", [&] { return std::abs(markerX() - nodeX()) < 1e-4f; });
    seconds(1);
    EXPECT_NEAR(markerX(), nodeX(), 1e-4f) << "The marker stays on its node.";
    screenshots("ptr_board_walked");
    expectCreditsAgree();
    closeDialogs();
}

DataNode withNode(DataNode nodes, int number, const std::string& json)
{
    nodes["node_" + std::to_string(number)] = DataNode::parse(json);
    return nodes;
}

/// The test path with node `number` asking for a single spin in any game, for `amount` of `awardType`.
DataNode withOneSpinNode(int number, const std::string& awardType, int64_t amount)
{
    DataNode node = DataNode::parse(
        R"({"game_key": "any", "challenge_task": "spin", "challenge_amount": 1, "challenge_desc": "Spin {0} time"})");
    node["award_type"] = DataNode(awardType);
    node["award_amount"] = DataNode(amount);
    return withNode(testing_path::tenNodes(), number, node.toText());
}

/// Puts the player on node `number`, a single spin, and opens its dialog as a spin in Orchard Riches meets it.
Ref<PTRChallengeProgressDialog> meetOneSpinNode(
    PathToRichesScreensTest& test, int number, const std::string& awardType, int64_t amount)
{
    startOnPath(test, number - 1, 7 * 86400, withOneSpinNode(number, awardType, amount));
    test.openMachine("orchard01");
    test.spinToMilestone("orchard01");
    return openDialog<PTRChallengeProgressDialog>();
}

std::string dialogText(const Ref<DialogBase>& dialog, const std::string& path)
{
    return dialog->transform()->find(path)->sceneObject()->component<RichText>()->text();
}

std::string countText(const Ref<PTRChallengeProgressDialog>& dialog)
{
    return dialogText(dialog, "Sizer/Collected/Count");
}

int64_t serverField(GameTest& game, const char* name)
{
    int64_t value = 0;
    game.server.withPlayer([&](standin::Player& player) { value = player.record.get(name).asLong(); });
    return value;
}

// A daily bonus collected through the super streak meets its node at once on the server. Its dialog waited for the
// next winning spin, past losses and a look at the board that read 1/1 unannounced; it comes in the lobby as the streak
// closes, is paid once, and no later spin, lost or won, brings it again.
TEST_F(PathToRichesScreensTest, ADailyBonusNodeMetThroughTheSuperStreakIsAnnouncedInTheLobbyAndPaidOnce)
{
    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"super_streak": {"enabled": "true"}}}})"));
    // The node after it pays coins, which the board names beside it.
    const DataNode nodes = withNode(testing_path::tenNodes(), 6,
        R"({"game_key": "any", "challenge_task": "spin", "challenge_amount": 3, "challenge_desc": "Spin {0} times",
            "award_type": "credits", "award_amount": 5000})");
    startOnPath(*this, 4, 7 * 86400, nodes);
    ASSERT_EQ(PathToRiches::getCurrentNodeInfo()->challengeTask, "collect_daily_bonus");
    const int64_t award = PathToRiches::getCurrentNodeInfo()->awardValue;
    tap(DailyBonusButton::instance()->sceneObject()->find("Ready/Collect"));
    waitFor("the super streak", [] { return Dialog::currentTypeKey() == "super_streak_bonus"; });
    const Ref<SuperStreakBonusDialog> streak = Dialog::current().as<SuperStreakBonusDialog>();
    streak->clickEndNow();
    waitFor("the breakdown", [streak] { return streak->isReadyToClose; }, 120);
    tap("Sizer/Bottom/Continue");
    waitFor("the streak to close", [] { return Dialog::currentTypeKey() != "super_streak_bonus"; });
    int inventory = 0;
    server.withPlayer(
        [&](standin::Player& player) { inventory = player.state("path_to_riches")["inventory"].asInt(); });
    EXPECT_EQ(inventory, 5) << "The server has met the node.";

    waitForDialog("ptr_challenge_progress", 10);
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    EXPECT_TRUE(GameState::isMainLobby());
    seconds(1);
    EXPECT_EQ(textOf("Sizer/Challenge/Meter/Label"), "1/1");
    pressOk();
    seconds(2.5);
    pressOk();
    waitFor("the node to be collected", [] { return PathToRiches::currentQuestNodeIndex == 5; });
    closeDialogs();
    expectCreditsAgree();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before + award) << "The node is paid at its collect.";

    openMachine("orchard01");
    for (const char* outcome : {"loss", "win"}) {
        waitFor("the machine", isMachineIdle);
        server.force("orchard01", outcome);
        tap("Go/Spin");
        seconds(1);
        waitFor("the spin to end", isMachineIdle);
        seconds(2);
        EXPECT_NE(Dialog::currentTypeKey(), "ptr_challenge_progress") << "after a " << outcome;
        EXPECT_EQ(PathToRiches::currentQuestNodeIndex, 5);
        closeDialogs();
        expectCreditsAgree();
    }
}

TEST_F(PathToRichesScreensTest, TheFourthNodeCountsThreeThenFourAndAPrizeThatIsNotCoinsEndsInTheYouWonDialog)
{
    const Ref<PTRChallengeProgressDialog> progress = meetOneSpinNode(*this, 4, "xp", 700);
    pressOk();
    EXPECT_EQ(countText(progress), "3/10");
    EXPECT_EQ(dialogText(progress, "Sizer/Collected/Text"), "You won: 700 XP!");
    seconds(1.1);
    EXPECT_EQ(countText(progress), "4/10");
    seconds(1.5);
    screenshots("ptr_progress_fourth");
    pressOk();
    waitForDialog("ptr_you_won");
    // Under its own YOU WON! title the prize is named alone, not said a second time in the same words.
    EXPECT_EQ(dialogText(openDialog<PTRYouWonDialog>(), "Sizer/Any/Text"), "700 XP!");
    const Shared<PTRNodeInfo> shown =
        Dialog::current()->dialogArgs->valueOr(D::PTR_NODE_INFO).valueOr(Shared<PTRNodeInfo>());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->nodeIndex, 3);
    EXPECT_EQ(PathToRiches::currentQuestNodeIndex, 4);
    screenshots("ptr_you_won");
    seconds(1);
    EXPECT_EQ(SlotsPlayer::instance()->xp->amount, serverField(*this, "experience")) << "The prize is paid once.";
    tap("Sizer/Ok");
    waitForDialog("ptr_game_board");
    expectCreditsAgree();
    closeDialogs();
}

// The "2X" beside a node's prize is its wedge's value on the final wheel, not a doubling of the prize: the box names
// it so, and the wedge that flies into its slot carries its value there, where the slot's own label makes way for it
// and the lit wedge read as blank.
TEST_F(PathToRichesScreensTest, TheLitWedgeCarriesItsMultiplierIntoTheWheelBesideThePrizeItPays)
{
    const Ref<PTRChallengeProgressDialog> progress = meetOneSpinNode(*this, 4, "credits", 10000);
    const auto text = [&](const std::string& path) -> std::string {
        const Ref<Transform> found = progress->transform()->find(path);
        return found ? found->sceneObject()->component<RichText>()->text() : "(missing)";
    };
    const auto& nodes = PathToRiches::nodeInfos;
    const Shared<PTRNodeInfo> node = nodes[3];
    EXPECT_EQ(text("Sizer/Challenge/Reward/Multiplier"), std::to_string(node->awardMultiplier) + "X");
    EXPECT_EQ(text("Sizer/Challenge/Reward/Text").find('X'), std::string::npos) << text("Sizer/Challenge/Reward/Text");
    EXPECT_EQ(text("Sizer/Challenge/Reward/MultiplierCaption"), "on the final wheel");
    screenshots("ptr_progress_reward");

    pressOk();
    seconds(2.5);
    // Each slot of the wheel's face holds its label first.
    List<Ref<RichText>> wedgeLabels;
    for (const Ref<Transform>& slot : progress->transform()->find("Sizer/Wheel/Face")->children())
        if (const Ref<Transform> label = slot->find("Label"))
            wedgeLabels.push_back(label->sceneObject()->component<RichText>());
    ASSERT_EQ(wedgeLabels.count(), 10);
    for (int i = 0; i < wedgeLabels.count(); ++i) {
        const Ref<RichText> label = wedgeLabels[i];
        if (i == 3)
            continue;
        EXPECT_TRUE(label->sceneObject()->isActive()) << i;
        EXPECT_EQ(label->text(), i < 3 ? std::to_string(nodes[i]->awardMultiplier) + "x" : "1x") << i;
    }
    EXPECT_FALSE(wedgeLabels[3]->sceneObject()->isActive());
    const Ref<Transform> carried = progress->transform()->find("Sizer/Collected/Flying/Label");
    ASSERT_TRUE(carried) << "The flying wedge has no label of its own.";
    EXPECT_TRUE(carried->sceneObject()->isActive());
    EXPECT_EQ(carried->sceneObject()->component<RichText>()->text(), std::to_string(node->awardMultiplier) + "x");
    // It lands where the slot's own label stood, well within a wedge's width of it.
    const auto apart = [](Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    const Vec3 slot = wedgeLabels[3]->transform()->position();
    EXPECT_LT(apart(carried->position(), slot), apart(wedgeLabels[4]->transform()->position(), slot) / 20);
    screenshots("ptr_progress_wedge_landed");
    closeDialogs();
}

// A node met during autospins ends the run there, as its milestone stops the spin, where a challenge mission's
// completion lets the run go on: its dialog waits before the player with the reels at rest, its first press flies the
// node's wedge into the final wheel and its second collects the prize; then You Won! for a prize that is not coins,
// and the board, which walks on to the next node. No spin is wagered along the way or after, until the player spins
// again. The first node takes two spins of the run, the fourth one.
TEST_F(PathToRichesScreensTest, ANodeMetUnderAutospinEndsTheRunAndLeadsThroughTheScreensOfItsPrize)
{
    struct Case {
        int inventory;
        DataNode nodes;
        List<std::string> screens;
    };
    for (const Case& met : {Case{0, testing_path::tenNodes(), {"ptr_challenge_progress", "ptr_game_board"}},
             Case{3, withOneSpinNode(4, "xp", 700), {"ptr_challenge_progress", "ptr_you_won", "ptr_game_board"}}}) {
        SCOPED_TRACE(met.inventory);
        startOnPath(*this, met.inventory, 7 * 86400, met.nodes);
        openMachine("orchard01");
        waitFor("the machine", isMachineIdle);
        server.force("orchard01", "loss");
        startTenAutospins();
        waitForDialog("ptr_challenge_progress");
        EXPECT_EQ(SlotBaseGame::instance()->autoSpins(), 0);
        const int64_t creditsBefore = server.credits();
        seconds(5);
        EXPECT_EQ(server.credits(), creditsBefore) << "A spin was wagered behind the node's dialog.";
        List<std::string> screens{Dialog::currentTypeKey()};
        pressOk();
        seconds(2.5);
        EXPECT_EQ(Dialog::currentTypeKey(), "ptr_challenge_progress") << "The wedge's flight is the dialog's own.";
        pressOk();
        while (screens.back() != "ptr_game_board" && screens.count() < 5) {
            waitFor("the next screen", [&] {
                return Dialog::isShowing() && !Dialog::isAnimating() && Dialog::currentTypeKey() != screens.back();
            });
            screens.push_back(Dialog::currentTypeKey());
            if (screens.back() == "ptr_you_won")
                tap("Sizer/Ok");
        }
        EXPECT_EQ(screens, met.screens);
        closeDialogs();
        seconds(5);
        EXPECT_EQ(server.credits(), creditsBefore) << "A spin was wagered after the node.";
        EXPECT_TRUE(isMachineIdle());
        expectCreditsAgree();
    }
}

// A node met by the spin that also starts free spins ends the run there, so the bonus plays out and its summary
// waits for the player's collect; the node's dialog follows by itself once the bonus and what its win shows are
// over, not at the player's next press somewhere else.
TEST_F(PathToRichesScreensTest, ANodeMetByTheSpinThatStartsFreeSpinsIsShownOnceTheBonusIsOver)
{
    startOnPath(*this, 9);
    openMachine("bullion01");
    for (int spin = 0; spin < 3; ++spin)
        spinALoss("bullion01");
    waitFor("the machine", isMachineIdle);
    server.force("bullion01", "free_spins");
    server.force("bullion01", "big_win");
    startTenAutospins();
    List<std::string> opened;
    bool wasInFreeSpins = false;
    for (int look = 0; look < 600 && Dialog::currentTypeKey() != "ptr_challenge_progress"; ++look) {
        seconds(0.5);
        wasInFreeSpins = wasInFreeSpins || FreeSpinGame::instance();
        if (Dialog::isShowing() && !Dialog::isAnimating()) {
            const std::string key = Dialog::currentTypeKey();
            opened.push_back(key);
            if (key == "bonus_summary") {
                seconds(6);
                EXPECT_EQ(Dialog::currentTypeKey(), key) << "With the run ended the summary waits for its collect.";
            }
            closeTopDialog();
        } else if (opened.empty()) {
            // Once the summary is collected, nothing more is tapped: what follows comes by itself.
            if (const Ref<SceneObject> button = bonusButton())
                tap(button);
        }
    }
    EXPECT_TRUE(wasInFreeSpins) << "The spin starts the free spins.";
    EXPECT_EQ(Dialog::currentTypeKey(), "ptr_challenge_progress") << "after " << join(opened, ", ");
    EXPECT_EQ(SlotBaseGame::instance()->autoSpins(), 0) << "The node ends the run.";
    closeDialogs();
    expectCreditsAgree();
}

TEST_F(PathToRichesScreensTest, TheFinalWheelStopsMidWedgeOnTheServersMultiplierAndPaysOnce)
{
    startOnPath(*this, 9);
    const Ref<PathToRichesUI> counter = Overlay::instance()->topJXT->pathToRichesUI;
    EXPECT_EQ(counter->nodeCount->text(), "10");

    // Before the last node the wheel only shows itself.
    PTRGameBoardDialog::showDialog(nullptr, false, false);
    waitForDialog("ptr_game_board");
    tap("Final/Touch");
    waitForDialog("ptr_final_wheel");
    EXPECT_TRUE(isShown("Sizer/Timer"));
    EXPECT_FALSE(openDialog<PTRWheelDialog>()->canSpin);
    tap("Sizer/Ok");
    waitForDialog("ptr_game_board");
    closeDialogs();

    finishTheLastNode();
    EXPECT_EQ(counter->nodeCount->text(), "10");
    expectCreditsAgree();
    seconds(2);
    EXPECT_TRUE(isShown("Final/Glow"));
    screenshots("ptr_board_done");

    tap("Final/Touch");
    waitForDialog("ptr_final_wheel");
    const Ref<PTRWheelDialog> wheel = openDialog<PTRWheelDialog>();
    waitFor("the wheel's result", [&] { return wheel->canSpin; });
    seconds(1.2);
    // The wheel's rim and its pointer lie inside the panel's gold frame at either shape: before, the rim lay on the
    // frame's left edge and the pointer hung over it.
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        SCOPED_TRACE(size.width);
        Screen::setSize(size);
        frames(3);
        // The rim and the pointer, since the face's turned wedges reach past the rim in a box around them.
        const std::optional<Bounds> panel = screenAreaOf(find("Sizer/Panel"));
        const std::optional<Bounds> times = screenAreaOf(find("Sizer/PreSpin/Multiplier/Times"));
        ASSERT_TRUE(panel && times);
        const float frame = panel->size.x * 0.015f;
        for (const char* part : {"Sizer/Wheel/Rim", "Sizer/Wheel/Pointer"}) {
            const std::optional<Bounds> area = screenAreaOf(find(part));
            ASSERT_TRUE(area) << part;
            EXPECT_GE(area->min().x, panel->min().x + frame) << part;
            EXPECT_GE(area->min().y, panel->min().y + frame) << part;
            EXPECT_LE(area->max().y, panel->max().y - frame) << part;
            EXPECT_LT(area->max().x, times->min().x) << part << " stays clear of the sum beside the wheel";
        }
    }
    screenshots("ptr_wheel_ready");
    // Its multipliers, written in rich text, are read as the prizes of any wheel are.
    const List<TextFitWatch::WheelPrize> prizes = TextFitWatch::shownWheelPrizes();
    EXPECT_EQ(prizes.count(), find("Sizer/Wheel/Face")->componentsInChildren<RichText>().count());
    EXPECT_TRUE(std::ranges::none_of(prizes, [](const auto& prize) { return prize.text.empty(); }));
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    tap("Sizer/Ok");
    waitFor("the wheel to stop", [] { return PathToRiches::userSpunFinalWheel; }, 30);
    seconds(1);
    screenshots("ptr_wheel_stopped");

    const int multiplier = PTRWheelDialog::spinResultMultiplier;
    const float angle = std::fmod(find("Wheel/Face")->transform()->eulerAngles().z + 360, 360.0f);
    EXPECT_NEAR(angle, wheel->finalSpinRotationDegrees, 0.5f);
    const float wedges = angle / 36 - 0.5f - 2;
    EXPECT_NEAR(wedges, std::round(wedges), 0.01f) << "The pointer is in the middle of a wedge.";
    const int wedge = (static_cast<int>(std::round(wedges)) + 10) % 10;
    EXPECT_EQ(PathToRiches::nodeInfos[wedge]->awardMultiplier, multiplier);
    EXPECT_EQ(wheel->grandTotal, PTRWheelDialog::totalBets * multiplier);
    EXPECT_TRUE(showsText(CreditsEconomy::convertCredits(wheel->grandTotal)));
    EXPECT_EQ(textOf("Sizer/Wheel/Hub/Label"), "COLLECT")
        << "The spent wheel's centre collects, as the button beside it.";

    tap("Sizer/Ok");
    waitFor("the wheel to close", [] { return !PTRWheelDialog::instance(); });
    seconds(1);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before + PTRWheelDialog::totalBets * multiplier);
    expectCreditsAgree();
    closeDialogs();
}

// The server books the wheel's prize as it spins it, and the player collects it when the wheel closes: a wager that
// goes between, an autospin's, finds the balances agreeing, and the collect pays the prize once.
TEST_F(PathToRichesScreensTest, TheFinalWheelsPrizeIsPaidOnceThoughASpinGoesBeforeItsCollect)
{
    startOnPath(*this, 9);
    finishTheLastNode();
    expectCreditsAgree();
    tap("Final/Touch");
    waitForDialog("ptr_final_wheel");
    const Ref<PTRWheelDialog> wheel = openDialog<PTRWheelDialog>();
    waitFor("the wheel's result", [&] { return wheel->canSpin; });
    const auto credits = [] { return SlotsPlayer::instance()->credits->amount; };
    const int64_t prize = PTRWheelDialog::totalBets * PTRWheelDialog::spinResultMultiplier;
    ASSERT_GT(prize, 0);
    EXPECT_EQ(server.credits(), credits() + prize) << "The server books the prize as the wheel is played.";

    server.force("orchard01", "loss");
    ASSERT_NO_FATAL_FAILURE(wagerWhileABookedPrizeWaits([this] { frames(1); }));
    tap("Sizer/Ok");
    waitFor("the wheel to stop", [] { return PathToRiches::userSpunFinalWheel; }, 30);
    const int64_t beforeCollect = credits();
    tap("Sizer/Ok");
    waitFor("the wheel to close", [] { return !PTRWheelDialog::instance(); });
    EXPECT_EQ(credits(), beforeCollect + prize) << "Collecting pays the prize, once.";
    EXPECT_EQ(credits(), CreditLedger::expected());
    closeDialogs();
    spinALoss("orchard01");
    expectCreditsAgree();
    for (const PlayerResource::PlayerResourceLog& entry : PlayerResource::changeLog)
        EXPECT_NE(entry.reason, "desync fix") << "at " << entry.recordTime << ": " << entry.transaction;
}

// A wager that goes while a node waits to be collected may meet the next node too. Its dialog follows once the first
// is collected and its board closed, and each dialog pays its own node, where the second milestone announced the
// first node again and the second node's coins were never paid.
TEST_F(PathToRichesScreensTest, ANodeMetBeforeTheOneBeforeItIsCollectedIsAnnouncedAndPaidAfterIt)
{
    startOnPath(*this, 0, 7 * 86400, withOneSpinNode(2, "credits", 7000));
    openMachine("orchard01");
    spinALoss("orchard01");
    spinToMilestone("orchard01");
    const auto shownNode = [] {
        const Ref<DialogBase> dialog = Dialog::current();
        const Shared<PTRNodeInfo> node = dialog && Dialog::currentTypeKey() == "ptr_challenge_progress"
            ? dialog->dialogArgs->valueOr(D::PTR_NODE_INFO).valueOr(Shared<PTRNodeInfo>())
            : nullptr;
        return node ? node->nodeIndex : -1;
    };
    EXPECT_EQ(shownNode(), 0);

    server.force("orchard01", "loss");
    ASSERT_NO_FATAL_FAILURE(wagerWhileABookedPrizeWaits([this] { frames(1); }));
    int inventory = 0;
    server.withPlayer(
        [&](standin::Player& player) { inventory = player.state("path_to_riches").get("inventory").asInt(); });
    ASSERT_EQ(inventory, 2) << "The wager met the second node at the server.";
    EXPECT_EQ(shownNode(), 0);
    const auto announcements = std::ranges::count_if(ToDoList::instance()->queue, [](const auto& entry) {
        return entry->dialogType && entry->dialogType->keyName() == "ptr_challenge_progress";
    });
    EXPECT_EQ(announcements, 1) << "The first node is announced once.";

    const auto credits = [] { return SlotsPlayer::instance()->credits->amount; };
    int64_t before = credits();
    pressOk();
    seconds(2.5);
    pressOk();
    waitForDialog("ptr_game_board");
    EXPECT_EQ(credits(), before + 5000) << "The first node pays its own coins.";
    EXPECT_EQ(PathToRiches::currentQuestNodeIndex, 1);
    pressKey(KeyCode::Escape);
    waitFor("the second node's dialog", [&] { return shownNode() == 1; });
    EXPECT_TRUE(PathToRiches::isCurrentChallengeComplete());
    before = credits();
    pressOk();
    seconds(2.5);
    pressOk();
    waitForDialog("ptr_game_board");
    EXPECT_EQ(credits(), before + 7000) << "The second node pays its own coins.";
    EXPECT_EQ(PathToRiches::currentQuestNodeIndex, 2);
    closeDialogs();
    EXPECT_FALSE(Dialog::isShowing()) << "Nothing more is announced.";
    spinALoss("orchard01");
    expectCreditsAgree();
    for (const PlayerResource::PlayerResourceLog& entry : PlayerResource::changeLog)
        EXPECT_NE(entry.reason, "desync fix") << "at " << entry.recordTime << ": " << entry.transaction;
}

/// Where the marker's pin stands over a picture on the path, in pixels: how far its middle is from the picture's
/// middle across, and how high its point is above the picture's top.
struct Standing {
    float across = 0;
    float gap = 0;
};

Standing standingOver(const Ref<SceneObject>& pin, const Ref<SceneObject>& picture)
{
    const std::optional<Bounds> pinArea = screenAreaOf(pin);
    const std::optional<Bounds> pictureArea = screenAreaOf(picture);
    if (!pinArea || !pictureArea)
        return {1e6f, 1e6f};
    return {pinArea->center.x - pictureArea->center.x, pinArea->min().y - pictureArea->max().y};
}

// The marker stands over the current node's disc and, once every challenge is done, over the final wheel, as high
// above it as above a disc, at either shape of screen: before, it rose into the sky over the wheel.
TEST_F(PathToRichesScreensTest, TheMarkerStandsOverItsNodeAndOverTheFinalWheelOnceTheLastIsDone)
{
    const PixelSize sizes[] = {{1280, 720}, {1024, 768}, {1600, 900}, {1200, 900}};
    const auto expectStandingOver = [&](const std::string& picture, const char* shot) {
        const Ref<PTRGameBoardDialog> board = openDialog<PTRGameBoardDialog>();
        ASSERT_TRUE(board);
        const int c = PathToRiches::currentQuestNodeIndex;
        for (const PixelSize size : sizes) {
            SCOPED_TRACE(size.width);
            Screen::setSize(size);
            frames(3);
            const float scale = size.height / 768.0f;
            const Standing standing =
                standingOver(find("Marker/Pin"), board->nodeList[c]->transform()->find(picture)->sceneObject());
            EXPECT_NEAR(standing.across, 0, 2 * scale) << c;
            EXPECT_GE(standing.gap, 0) << c << ": the pin stands above its node, not in it";
            EXPECT_LE(standing.gap, 60 * scale) << c << ": and not far above it";
        }
        screenshots(shot);
    };

    startOnPath(*this, 9);
    PTRGameBoardDialog::showDialog(nullptr, false, false);
    waitForDialog("ptr_game_board");
    seconds(1);
    expectStandingOver("Base", "ptr_marker_last_node");
    closeDialogs();

    finishTheLastNode();
    const Ref<PTRGameBoardDialog> board = openDialog<PTRGameBoardDialog>();
    const auto markerX = [&] { return board->playerIcon->transform()->position().x; };
    const auto wheelX = [&] { return board->nodeList.back()->transform()->position().x; };
    waitFor("the marker to reach the wheel", [&] { return std::abs(markerX() - wheelX()) < 1e-4f; });
    seconds(1);
    expectStandingOver("Icon", "ptr_marker_walked_to_wheel");
    closeDialogs();

    // Opened again later, it stands there at once.
    PTRGameBoardDialog::showDialog(nullptr, false, true);
    waitForDialog("ptr_game_board");
    seconds(1);
    expectStandingOver("Icon", "ptr_marker_on_wheel");
    closeDialogs();
}

TEST_F(PathToRichesScreensTest, TheWindowsEndClosesTheDialogsAndTellsOfItOnce)
{
    startOnPath(*this, 3, 90);
    PTRChallengeProgressDialog::showDialog(PathToRiches::getCurrentNodeInfo(), false, false);
    waitForDialog("ptr_challenge_progress");
    waitForDialog("ptr_challenge_over", 400);
    endThePathOnTheServer(*this);
    EXPECT_FALSE(PTRChallengeProgressDialog::instance());
    EXPECT_TRUE(openDialog<PTRChallengeOverDialog>()->isSpinAvailable);
    EXPECT_EQ(textOf("Sizer/Ok"), "Spin the wheel");
    screenshots("ptr_over_spin");
    expectError("total_progressive field in extras section");
    tap("Sizer/Ok");
    waitForDialog("ptr_final_wheel");
    EXPECT_FALSE(openDialog<PTRWheelDialog>()->canSpin) << "It waits for the server's result.";
    closeDialogs();
    seconds(3);
    EXPECT_FALSE(Dialog::isShowing()) << "The end is told once.";
}

TEST_F(PathToRichesScreensTest, TheEndOffersTheWheelOnlyAfterANodeAndWhileTheWheelIsUnseen)
{
    struct Case {
        int done;
        bool hasSeenWheel;
        bool isSpinAvailable;
        const char* button;
    };
    startOnPath(*this, 3);
    endThePathOnTheServer(*this);
    for (const Case& c :
        {Case{3, false, true, "Spin the wheel"}, Case{0, false, false, "OK"}, Case{3, true, false, "OK"}}) {
        SCOPED_TRACE(c.done);
        PathToRiches::currentQuestNodeIndex = c.done;
        CustomPlayerData::setValue(CustomPlayerData::PATH_TO_RICHES_SEEN_FINAL_WHEEL, c.hasSeenWheel);
        PTRChallengeOverDialog::showDialog();
        waitForDialog("ptr_challenge_over");
        EXPECT_EQ(openDialog<PTRChallengeOverDialog>()->isSpinAvailable, c.isSpinAvailable);
        EXPECT_EQ(isShown("Sizer/Earned"), c.isSpinAvailable);
        EXPECT_EQ(isShown("Sizer/Missed"), !c.isSpinAvailable);
        EXPECT_EQ(textOf("Sizer/Ok"), c.button);
        if (c.done == 0)
            screenshots("ptr_over_miss");
        if (c.isSpinAvailable)
            expectError("total_progressive field in extras section");
        tap("Sizer/Ok");
        waitFor("the dialog to close", [] { return Dialog::currentTypeKey() != "ptr_challenge_over"; });
        closeDialogs();
    }
}

TEST_F(PathToRichesScreensTest, AResultWithoutATotalOrMultiplierDoesNotKeepTheWheelWaitingAndPaysNothing)
{
    struct Case {
        int multiplier;
        int64_t total;
    };
    startOnPath(*this, 3);
    for (const Case& c : {Case{3, -1}, Case{3, 0}, Case{0, 5000}}) {
        SCOPED_TRACE(c.total);
        if (c.multiplier < 1)
            expectError("Spinning to fake spin multiplier target");
        PTRWheelDialog::resetStaticClassData();
        PathToRiches::userSpunFinalWheel = false;
        PTRWheelDialog::setSpinInfo(c.multiplier, c.total);
        const int64_t before = SlotsPlayer::instance()->credits->amount;
        PTRWheelDialog::showDialog(true);
        waitForDialog("ptr_final_wheel");
        const Ref<PTRWheelDialog> wheel = openDialog<PTRWheelDialog>();
        EXPECT_TRUE(wheel->canSpin) << "A stored result counts as arrived.";
        EXPECT_FALSE(isShown("Sizer/Loading"));
        EXPECT_EQ(wheel->grandTotal, 0);
        Dialog::close();
        waitFor("the wheel to close", [] { return !PTRWheelDialog::instance(); });
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before);
    }
}

TEST_F(PathToRichesScreensTest, AnEarlierNodesDialogFollowsWithTheNodeThatItsClosePays)
{
    startOnPath(*this, 3);
    PathToRiches::currentQuestProgressAmount = PathToRiches::getCurrentNodeInfo()->challengeAmount;
    PTRChallengeProgressDialog::showDialog(PathToRiches::nodeInfos[0], false, false);
    waitForDialog("ptr_challenge_progress");
    pressOk();
    waitForDialog("ptr_you_won");
    const Shared<PTRNodeInfo> shown =
        Dialog::current()->dialogArgs->valueOr(D::PTR_NODE_INFO).valueOr(Shared<PTRNodeInfo>());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->nodeIndex, 3) << "The first node paid coins; the close paid the fourth's faster bonus.";
    EXPECT_EQ(PathToRiches::currentQuestNodeIndex, 4);
    closeDialogs();
}

TEST_F(PathToRichesScreensTest, ALongerPathThanTheWheelStillPaysItsLastNodeWithoutAWedgeToFly)
{
    startOnPath(*this, 10, 7 * 86400, withOneSpinNode(11, "credits", 700));
    ASSERT_EQ(PathToRiches::nodeInfos.count(), 11);
    openMachine("orchard01");
    spinToMilestone("orchard01");
    const Ref<PTRChallengeProgressDialog> progress = openDialog<PTRChallengeProgressDialog>();
    pressOk();
    seconds(2.5);
    EXPECT_EQ(countText(progress), "11/11");
    pressOk();
    waitForDialog("ptr_game_board");
    EXPECT_EQ(PathToRiches::currentQuestNodeIndex, 11);
    expectCreditsAgree();
    closeDialogs();
}

} // namespace

} // namespace casino
