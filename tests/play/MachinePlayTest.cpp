#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/picking/PickingGameBase.h"
#include "bonus/summary/BonusGameErrorDialog.h"
#include "bonus/summary/BonusSummary.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/render/Screen.h"
#include "platform/storage/Resources.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/DialogSamples.h"

#include <random>

namespace casino {

namespace {

class MachinePlayTest : public GameTest {
public:
    void enter(const std::string& key)
    {
        startToLobby();
        openMachine(key);
        waitUntilIdle();
    }

    /// The picking bonus that is being played, if any.
    static Ref<PickingGameBase> board()
    {
        const bool isPlaying = BonusGamePresenter::instance() && BonusGamePresenter::instance()->isGameActive;
        return isPlaying ? ChallengeGame::instance().as<PickingGameBase>() : nullptr;
    }

    /// Taps button after button, whether the game is ready for it or not.
    void playBoard()
    {
        const std::string picture = "picking_" + GameState::gameKey();
        seconds(1);
        screenshot(picture + ".png");
        for (int taps = 0; board(); ++taps) {
            if (taps == 1000)
                throw Fault("The picking bonus does not end");
            if (taps == 16)
                screenshot(picture + "_under_way.png");
            if (!board()->anyButtonsAvailableToSelect())
                screenshot(picture + "_revealed.png");
            tap(board()->getButtonUsingIndexAndRound(taps % board()->getButtonLengthInRound()));
            seconds(0.3);
        }
    }

    /// Plays and collects bonuses and level-ups on the way.
    void waitUntilIdle()
    {
        const auto isIdle = [] {
            const Held<SlotBaseGame> game = SlotBaseGame::instance();
            return !game->isGameBusy() && !game->isSpinBlocked() && SpinPanel::instance()->isButtonsEnabled
                && !ToDoList::hasTask();
        };
        while (!isIdle() || Dialog::isShowing()) {
            waitFor("the spin to end", [&] { return isIdle() || Dialog::isShowing() || board(); }, 600);
            if (board())
                playBoard();
            if (Dialog::isShowing())
                closeDialogs();
        }
    }

    void spin()
    {
        tap("Go/Spin");
        waitUntilIdle();
    }

    void expectCreditsAgree()
    {
        exchangeBatch();
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
        for (const auto& change : PlayerResource::changeLog)
            EXPECT_NE(change.color, Color::red()) << "The client had to correct its balance: " << change.reason;
    }
};

class EveryMachineTest : public MachinePlayTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryMachineTest, PaysWhatTheServerBooks)
{
    const std::string key = GetParam();
    enter(key);
    screenshot("machine_" + key + ".png");
    for (int i = 0; i < 8; ++i) {
        spin();
        expectCreditsAgree();
    }
}

TEST_P(EveryMachineTest, ItsPickingBonusesArePaidHoweverFastThePlayerTaps)
{
    const std::string key = GetParam();
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    for (const DataNode& recipe : record->get("bonuses").items()) {
        if (recipe["type"].asString() != "pickem")
            continue;
        if (!SlotBaseGame::instance())
            enter(key);
        tap("Bet Up");
        server.force(key, recipe["name"].asString(key + "_pickem"));
        tap("Go/Spin");
        waitFor("the board", [] { return static_cast<bool>(board()); });
        playBoard();
        tap("Sizer/Collect");
        waitUntilIdle();
        expectCreditsAgree();
        spin();
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, EveryMachineTest,
    testing::ValuesIn(Files::folderNames(Resources::folder() + "/machines")),
    [](const auto& info) { return info.param; });

/// Random bets and stops. CASINO_SPINS asks for a longer run.
TEST_F(MachinePlayTest, TheBalanceStaysTrueThroughRandomPlay)
{
    const char* wanted = std::getenv("CASINO_SPINS");
    std::mt19937 dice(7);
    startToLobby();
    server.setCredits(1'000'000'000);
    restartEngine();
    enter("nile01");
    for (int left = wanted ? std::stoi(wanted) : 25; left > 0 && !HasFailure(); --left) {
        SpinPanel::instance()->setWager(static_cast<int>(dice() % 4));
        tap("Go/Spin");
        if (dice() % 2 == 0) {
            frames(static_cast<int>(dice() % 40));
            SpinPanel::instance()->clickStop();
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
}

TEST_F(MachinePlayTest, AutospinPlaysItsCountAndGivesTheButtonsBack)
{
    enter("orchard01");
    const int spinsBefore = GameExperience::totalSpinCount;
    tap("Auto/Auto Spin");
    seconds(1);
    tap("Picker/Auto 10");
    seconds(1);
    screenshot("autospin.png");
    waitUntilIdle();
    EXPECT_EQ(GameExperience::totalSpinCount - spinsBefore, 10);
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, ASwipeDownAReelSpins)
{
    enter("orchard01");
    const Vec2 middle(Screen::width() / 2.0f, Screen::height() / 2.0f);
    drag(middle + Vec2(0, 150), middle - Vec2(0, 150));
    frames(5);
    EXPECT_TRUE(SlotBaseGame::instance()->isGameBusy());
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, TheTestersKeyWorksOnlyInDebugMode)
{
    enter("orchard01");
    Data::debugMode = false;
    pressKey(KeyCode::G);
    EXPECT_FALSE(SlotBaseGame::instance()->isGameBusy());

    Data::debugMode = true;
    pressKey(KeyCode::G);
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); });
}

TEST_F(MachinePlayTest, ABetThatCannotBePaidIsNotTaken)
{
    enter("orchard01");
    SlotsPlayer::instance()->credits->amount = SpinPanel::betAmount() - 1;
    EXPECT_FALSE(SlotBaseGame::instance()->validateSpin());
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, SpinPanel::betAmount() - 1);
}

TEST_F(MachinePlayTest, ThePayTableOpensAndTheLobbyIsOneTapAway)
{
    enter("nile01");
    tap("Bar/Paytable");
    seconds(2);
    screenshot("paytable.png");
    EXPECT_TRUE(Dialog::isShowing());
    closeDialogs();
    Overlay::instance()->top->clickLobbyButton();
    reachLobby();
    seconds(1);
    screenshot("lobby.png");
    EXPECT_FALSE(SlotBaseGame::instance());
}

TEST_F(MachinePlayTest, FreeSpinsRunToTheirSummaryAndArePaid)
{
    enter("orchard01");
    tap("Bet Up");
    server.force("orchard01", "orchard01_free_spins");
    tap("Go/Spin");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    seconds(9);
    screenshot("free_spins.png");

    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    screenshot("free_spins_summary.png");
    tap("Sizer/Collect");
    seconds(2);
    screenshot("free_spins_paid.png");
    waitUntilIdle();
    EXPECT_FALSE(FreeSpinGame::instance());
    expectCreditsAgree();
    spin();
}

TEST_F(MachinePlayTest, ALockedGameRefundsOnlyABetThatWasTaken)
{
    enter("orchard01");
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    // A forced spin takes the bet and sends nothing yet.
    ASSERT_TRUE(SlotBaseGame::instance()->validateSpin(true));
    server.raise("game_locked", DataNode::object());
    server.raise("game_locked", DataNode::object());
    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before);
}

} // namespace

REGISTER_DIALOG_SAMPLE("bonus_summary", [](GameTest& game) {
    game.openMachine("orchard01");
    const auto presenter = SceneObject::create("Bonus")->addComponent<BonusGamePresenter>();
    presenter->currentPayout = 1200;
    BonusGameManager::instance()->currentMultiplier = 5;
    BonusGameManager::instance()->finalPayout = 6000;
    BonusSummary::showDialog(Dict::create());
});

REGISTER_DIALOG_SAMPLE("bonus_error", [](GameTest& game) {
    BonusGameErrorDialog::showDialog(JSON::parse(R"({"slots_game_key": "orchard01", "event": "1", "credits": 45000})"));
});

} // namespace casino
