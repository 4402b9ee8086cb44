#include "tests/support/MachinePlayTest.h"
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/summary/BonusGameErrorDialog.h"
#include "bonus/summary/BonusSummary.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/Layers.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "lobby/data/GameExperience.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/base/DataNode.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotResourceMap.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/PrintedOnScreen.h"
#include "tests/support/TopBarParts.h"
#include "tests/support/TournamentStrip.h"

#include <random>

namespace casino {

namespace {

/// Random bets and stops. CASINO_SPINS asks for a longer run, and CASINO_SPIN_MACHINE for another machine.
TEST_F(MachinePlayTest, TheBalanceStaysTrueThroughRandomPlay)
{
    const char* wanted = std::getenv("CASINO_SPINS");
    const char* machine = std::getenv("CASINO_SPIN_MACHINE");
    std::mt19937 dice(7);
    startToLobby();
    server.setCredits(1'000'000'000);
    restartEngine();
    enter(machine ? machine : "nile01");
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

TEST_F(MachinePlayTest, TheBetButtonsAndTheStopButtonWorkByTaps)
{
    enter("canyon01");
    const int64_t first = SpinPanel::betAmount();
    tap("Bar/Bet Up");
    EXPECT_GT(SpinPanel::betAmount(), first);
    tap("Bar/Bet Down");
    EXPECT_EQ(SpinPanel::betAmount(), first);
    tap("Bar/Max Bet");
    const int64_t most = SpinPanel::betAmount();
    EXPECT_GT(most, first);
    EXPECT_FALSE(canTap(find("Bar/Bet Up")));
    tap("Bar/Bet Down");
    ASSERT_LT(SpinPanel::betAmount(), most);

    tap("Go/Spin");
    tap("Go/Stop");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, ASecondStartWhileASpinIsStartingIsRefusedAndNotCharged)
{
    enter("bullion01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    // Two starts in one frame, as when an autospin and a held-over reminder to go on meet.
    ASSERT_TRUE(game->validateSpin());
    EXPECT_FALSE(game->validateSpin());
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before - SpinPanel::betAmount());
    waitUntilIdle();
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, AutospinPlaysItsCountAndGivesTheButtonsBack)
{
    enter("orchard01");
    const int spinsBefore = GameExperience::totalSpinCount;
    startTenAutospins();
    seconds(1);
    screenshot("autospin.png");
    // Between the spins the stop button still ends the run.
    waitFor("the first spin's reels to rest",
        [&] { return GameExperience::totalSpinCount > spinsBefore && SlotBaseGame::instance()->engine->isStopped(); });
    EXPECT_TRUE(SpinPanel::instance()->stopButton->isClickable());
    waitUntilIdle();
    EXPECT_EQ(GameExperience::totalSpinCount - spinsBefore, 10);
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, TheViewportFitLeavesOmittedLayersAlone)
{
    enter("orchard01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const Ref<Camera> sky = find("Background Camera")->component<Camera>();
    const Ref<Camera> frame = find("Frame Camera")->component<Camera>();
    const float spacing = game->symbolVerticalSpacingWorld;
    game->gameScaler = SceneObject::create("Game Scaler", game->transform());
    game->layersToOmitNewCenteringOn = 1 << Layers::ID_SLOT_BACKGROUND;
    sky->sceneObject()->setLayer(Layers::ID_SLOT_BACKGROUND);

    for (int i = 0; i < 2; ++i) {
        game->StartCoroutine(game->fitViewport());
        frames(2);
    }
    EXPECT_FLOAT_EQ(game->symbolVerticalSpacingWorld, spacing * ReelGame::FULL_HEIGHT_SCALE);
    EXPECT_FLOAT_EQ(sky->transform()->worldScale().y, 1);
    EXPECT_EQ(sky->viewport.height, 1);
    EXPECT_LT(frame->viewport.height, 0.9f);
    EXPECT_GT(frame->viewport.height, 0.6f);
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

// A tester's forced spin sets no "Good luck!", but the last spin's "Line N pays X" is not left under its reels.
TEST_F(MachinePlayTest, AForcedSpinLeavesNoLineOfTheLastSpinUnderItsReels)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1}}})"));
    enter("orchard01");
    const auto caption = [] { return SpinPanel::instance()->messageLabel->text(); };
    server.force("orchard01", "win");
    spin();
    waitFor("the win's line", [&] { return caption().starts_with("Line "); });
    Data::debugMode = true;
    pressKey(KeyCode::G);
    waitFor("the forced spin", [] { return !SlotBaseGame::instance()->engine->isStopped(); });
    std::string stale;
    while (!SlotBaseGame::instance()->engine->isStopped()) {
        if (caption().starts_with("Line "))
            stale = caption();
        frames(1);
    }
    EXPECT_EQ(stale, "") << "The last spin's line stood under the forced spin's reels";
    waitUntilIdle();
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
    LogRecorder log;
    tap("Bar/Paytable");
    seconds(2);
    screenshot("paytable.png");
    EXPECT_TRUE(Dialog::isShowing());
    tap("Paytables/Next");
    seconds(1);
    screenshot("paytable_bonus.png");
    tap("Paytables/Next");
    seconds(1);
    EXPECT_EQ(textOf("Paytables/Subhead"), "Legal");
    EXPECT_EQ(textOf("PageCopyright/Title"), "Lucky Reels Originals");
    screenshot("paytable_legal.png");
    const std::string logged = log.take();
    EXPECT_EQ(logged.find("Failed to load"), std::string::npos)
        << "A bonus without a picture of its own looks for none.";
    EXPECT_EQ(logged.find("license"), std::string::npos) << "Every machine names its licence.";
    closeDialogs();
    Overlay::instance()->top->clickLobbyButton();
    reachLobby();
    seconds(1);
    screenshot("lobby.png");
    EXPECT_FALSE(SlotBaseGame::instance());
}

TEST_F(MachinePlayTest, ASpinALineWinAndABigWinAreShownAsTheyPay)
{
    enter("temple01");
    tap("Go/Spin");
    frames(20);
    screenshot("spinning.png");
    waitUntilIdle();

    server.force("temple01", "win");
    tap("Go/Spin");
    waitFor("the win", [] { return SpinPanel::betAmount() > 0 && SlotBaseGame::instance()->isSpinBlocked(); });
    seconds(2);
    screenshot("line_win.png");
    waitUntilIdle();
    expectCreditsAgree();

    server.force("temple01", "big_win");
    tap("Go/Spin");
    waitFor("the big win", [] { return SlotBaseGame::instance()->isBigWinAnimating(); }, 120);
    seconds(2.5);
    screenshot("big_win.png");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, EachSizeOfBigWinHasItsOwnCelebration)
{
    enter("canyon01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    struct Size {
        int superFrom;
        int megaFrom;
        Ref<SceneObject> shown;
        const char* picture;
    };
    // A forced big win pays at least the big-win mark, so moving the other marks down to it chooses the size.
    for (const Size& size : {Size{1'000'000, 1'000'000, game->bigWin, "big_win_big.png"},
             Size{Glb::BIG_WIN_THRESHOLD, 1'000'000, game->superWin, "big_win_super.png"},
             Size{Glb::BIG_WIN_THRESHOLD, Glb::BIG_WIN_THRESHOLD, game->megaWin, "big_win_mega.png"}}) {
        Glb::SUPER_WIN_THRESHOLD = size.superFrom;
        Glb::MEGA_WIN_THRESHOLD = size.megaFrom;
        server.force("canyon01", "big_win");
        tap("Go/Spin");
        waitFor("the big win", [&] { return game->isBigWinAnimating(); }, 120);
        seconds(2.5);
        screenshot(size.picture);
        ASSERT_TRUE(size.shown);
        EXPECT_EQ(game->bigWinSceneObject->name(), size.shown->name() + "(Clone)");
        // Coins thrown up together cover one another where they leave, and must still show as coins there.
        const Vec2 thrownFrom = screenPointOf(find("Stage/Coins"));
        const Image picture = Screen::capture();
        const Pixel atThrow =
            picture.at(static_cast<int>(thrownFrom.x), picture.height() - 1 - static_cast<int>(thrownFrom.y));
        EXPECT_LT(atThrow.b, 230) << "The coins' colour at the point they are thrown from, not white";
        waitUntilIdle();
        expectCreditsAgree();
    }
}

TEST_F(MachinePlayTest, AtEitherShapeABigWinStandsClearOfTheSideTagsAndItsAmountReadsAsLarge)
{
    struct Shape {
        int width;
        int height;
        const char* picture;
        float amountShare = 0;
    };
    List<Shape> shapes{{1280, 720, "big_win_mega_1280.png"}, {1024, 768, "big_win_mega_1024.png"}};
    for (Shape& shape : shapes) {
        SCOPED_TRACE(shape.picture);
        Screen::setSize({shape.width, shape.height});
        if (!SlotBaseGame::instance())
            enter("canyon01");
        seconds(1);
        // The mega win has the widest title.
        Glb::SUPER_WIN_THRESHOLD = Glb::BIG_WIN_THRESHOLD;
        Glb::MEGA_WIN_THRESHOLD = Glb::BIG_WIN_THRESHOLD;
        server.force("canyon01", "big_win");
        tap("Go/Spin");
        waitFor("the big win", [] { return SlotBaseGame::instance()->isBigWinAnimating(); }, 120);
        seconds(1);
        // Through a whole beat of the title's pulse, at its widest.
        const Bounds title = widestPrintedOnScreen(*this, "Stage/Prize/Heading/Title", 10);
        const float left = title.min().x;
        const float right = title.max().x;
        screenshot(shape.picture);
        EXPECT_GT(left, 0.1f * static_cast<float>(shape.width));
        EXPECT_LT(right, 0.9f * static_cast<float>(shape.width));
        const std::optional<Bounds> plate = ThemedSidebarFit::screenRectOf(find("Stage/Prize/Plate"));
        const Ref<SceneObject> sides = SpinPanel::instance()->sceneObject()->find("Sides");
        const std::optional<Bounds> leftTag = ThemedSidebarFit::screenRectOf(sides->find("Tag0"));
        const std::optional<Bounds> rightTag = ThemedSidebarFit::screenRectOf(sides->find("Tag1"));
        ASSERT_TRUE(plate && leftTag && rightTag);
        EXPECT_GT(plate->min().x, leftTag->max().x) << "The amount's plate runs under the tag beside the reels";
        EXPECT_LT(plate->max().x, rightTag->min().x) << "The amount's plate runs under the tag beside the reels";
        shape.amountShare = printedOnScreen(find("Stage/Prize/Amount")).size.y / static_cast<float>(shape.height);
        waitUntilIdle();
        expectCreditsAgree();
    }
    // A 4:3 screen is as tall as a wide one is, and only its width asks the celebration to give way.
    EXPECT_GT(shapes[1].amountShare, 0.85f * shapes[0].amountShare) << "The amount reads smaller at 4:3";
}

TEST_F(MachinePlayTest, ABonusThatCannotBeLoadedDoesNotHoldTheMachine)
{
    enter("orchard01");
    SlotResourceMap::getData("orchard01")->freeSpinTemplatePath = "machines/orchard01/lost";
    for (const char* error :
        {"Failed to instantiate", "We failed to load bonus game", "Failed to show bonus game", "desync"})
        expectError(error);
    server.force("orchard01", "free_spins");
    spin();
    spin();
    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

TEST_F(MachinePlayTest, ABonusWithoutAPresenterIsGivenUpAndTheMachineSpinsOn)
{
    enter("million01");
    // Any template will do that is not a bonus.
    SlotResourceMap::getData("million01")->bonusTemplatePath = "kit/bonus/wheel_hub";
    for (const char* error : {"does not contain a BonusGamePresenter", "desync"})
        expectError(error);
    server.force("million01", "wheel");
    spin();
    EXPECT_FALSE(BonusGamePresenter::instance() && BonusGamePresenter::instance()->isGameActive);
    EXPECT_TRUE(SpinPanel::instance()->isButtonsEnabled);
    spin();
    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

TEST_F(MachinePlayTest, ALockedGameRefundsOnlyABetThatWasTaken)
{
    enter("orchard01");
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    // A forced spin takes the bet and sends nothing yet.
    ASSERT_TRUE(SlotBaseGame::instance()->validateSpin(true));
    const int64_t bet = before - SlotsPlayer::instance()->credits->amount;
    ASSERT_GT(bet, 0);
    server.raise("game_locked", DataNode::object());
    server.raise("game_locked", DataNode::object());
    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before);
    // The dialog says why the spin was refused; once it is closed a toast says what came back, once.
    closeDialogs();
    // Back in the lobby, its own messages come first.
    for (int i = 0; i < 5 && !isShown("Generic Toaster"); ++i) {
        seconds(1);
        closeDialogs();
    }
    waitFor("the toast", [] { return isShown("Generic Toaster"); });
    EXPECT_EQ(textOf("Generic Toaster"), "+" + CreditsEconomy::convertCredits(bet) + " coins: your bet is back");
    screenshot("wager_refunded.png");
    waitFor("the toast to go", [] { return !isShown("Generic Toaster"); });
    seconds(3);
    EXPECT_FALSE(isShown("Generic Toaster")) << "The second refusal took nothing and gives nothing back.";
}

TEST_F(MachinePlayTest, TheWinBoxGlowLiesOverTheSpinPanelsWinnings)
{
    enter("meadow01");
    server.force("meadow01", "win");
    spin();
    screenshot("meadow01_win_glow.png");
    const Vec3 shownAt = drawnAt(find("Meadow/Win Glow/Glow"));
    const Vec3 winningsAt = drawnAt(find("Normal/Bar/Win"));
    EXPECT_NEAR(shownAt.x, winningsAt.x, 1);
    EXPECT_NEAR(shownAt.y, winningsAt.y, 1);
}

// Once a win's spin is over, the box under the reels goes on showing that win while the message under it shows the
// line's pay or turns back to the bet: the win keeps a title of its own beside its figure, so that the figure never
// reads as what the message names.
TEST_F(MachinePlayTest, TheLastWinKeepsItsOwnCaptionWhileTheMessageNamesTheBet)
{
    enter("meadow01");
    server.force("meadow01", "win");
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    spin();
    waitUntilIdle();
    closeDialogs();
    waitUntilIdle();
    const int64_t won = SlotsPlayer::instance()->credits->amount - before + SpinPanel::betAmount();
    ASSERT_GT(won, 0);
    EXPECT_EQ(textOf("Normal/Bar/Win/Amount"), CreditsEconomy::convertCredits(won));
    EXPECT_EQ(textOf("Normal/Bar/Win/Title"), "WIN");
    atBothScreenShapes("meadow01_last_win", 0.05, [&] {
        const std::optional<Bounds> title = ThemedSidebarFit::screenRectOf(find("Normal/Bar/Win/Title"));
        const std::optional<Bounds> amount = ThemedSidebarFit::screenRectOf(find("Normal/Bar/Win/Amount"));
        const std::optional<Bounds> well = ThemedSidebarFit::screenRectOf(find("Normal/Bar/Win/Well"));
        ASSERT_TRUE(title && amount && well);
        EXPECT_TRUE(areApart(*title, *amount)) << "The caption from " << title->min().x << " runs into the win";
        EXPECT_TRUE(well->contains(title->min()) && well->contains(title->max()));
    });

    // The next spin's wish for luck takes the message, and its figure turns to 0 until it wins.
    server.force("meadow01", "loss");
    tap("Go/Spin");
    seconds(1);
    EXPECT_EQ(textOf("Normal/Bar/Win/Amount"), "0");
    EXPECT_EQ(textOf("Normal/Bar/Win/Title"), "WIN");
    waitUntilIdle();
}

// The sign that names the meadow, and says "RANDOM SPIN!" through a respin, stands beside the title at either shape:
// never over the first reel nor over the tournament strip beside the reels, nor under the top bar.
TEST_F(MachinePlayTest, TheMeadowsRespinSignStandsClearOfTheReelsAndWhatStandsBesideThem)
{
    enter("meadow01");
    atBothScreenShapes("meadow01_respin_sign", 1.5, [&] {
        const std::optional<Bounds> sign = ThemedSidebarFit::screenRectOf(find("Meadow/Respin Sign/Card"));
        const std::optional<Bounds> reels = reelWindowOnScreen();
        ASSERT_TRUE(sign && reels);
        EXPECT_TRUE(areApart(*sign, *reels))
            << "The sign from " << sign->min().x << " stands over the reels from " << reels->min().x;
        EXPECT_GE(sign->min().x, 0);
        for (const auto& [part, rect] : tournamentStripOnScreen(tournamentStrip()))
            EXPECT_TRUE(areApart(*sign, rect)) << "The sign stands over " << part;
        for (const auto& [part, rect] : topBarPartsOnScreen())
            EXPECT_TRUE(areApart(*sign, rect)) << "The sign stands under " << part;
        const Vec3 barFoot = drawnAt(Overlay::instance()->top->bottomEdge->sceneObject());
        EXPECT_LE(sign->max().y, barFoot.y + 1) << "The sign reaches under the top bar";
    });
}

// A level-up that opens during a win's display: the spin still ends on the bet line, and the wins shown in a loop
// until the next spin go on telling their lines behind the dialog and after it, as they do after any win outside
// autospins. The next spin without a win leaves the bet line standing.
TEST_F(MachinePlayTest, AWinWhoseLevelUpOpensDuringItsDisplayEndsOnTheBetLine)
{
    server.overrideTables(
        DataNode::parse(R"({"settings": {"levels": {"per_level": 0, "first_threshold": 1000, "growth": 1}}})"));
    enter("orchard01");
    const auto box = [] { return SpinPanel::instance()->messageLabel->text(); };
    const std::string betLine = box();
    ASSERT_FALSE(betLine.empty());
    server.force("orchard01", "win");
    tap("Go/Spin");
    waitFor("the level-up", [] { return Dialog::isShowing() && Dialog::currentTypeKey() == "level_up"; });
    std::string shownAsTheSpinEnded;
    waitFor("the spin to end", [&] {
        if (SpinPanel::instance()->isButtonsEnabled)
            shownAsTheSpinEnded = box();
        return !shownAsTheSpinEnded.empty();
    });
    EXPECT_EQ(betLine, shownAsTheSpinEnded);
    waitUntilIdle();
    seconds(3);
    EXPECT_TRUE(box().starts_with("Line 2 pays ")) << box();

    server.force("orchard01", "loss");
    spin();
    seconds(3);
    EXPECT_EQ(betLine, box());
}

} // namespace

REGISTER_DIALOG_SAMPLE("bonus_summary", [](GameTest& game) {
    game.openMachine("orchard01");
    const auto presenter = SceneObject::create("Bonus")->addComponent<BonusGamePresenter>();
    presenter->currentPayout = 1200;
    // As the free spins leave it for their summary.
    BonusGameManager::instance()->currentGameKey = "orchard01";
    BonusGameManager::instance()->currentGameType = "scatter";
    BonusGameManager::instance()->currentMultiplier = 5;
    BonusGameManager::instance()->finalPayout = 6000;
    BonusGameManager::instance()->summaryScreenGameName = SlotGameData::find("orchard01")->bonusGames.at(0);
    BonusSummary::showDialog(Dict::create());
});

REGISTER_DIALOG_SAMPLE("bonus_error", [](GameTest& game) {
    BonusGameErrorDialog::showDialog(JSON::parse(R"({"slots_game_key": "orchard01", "event": "1", "credits": 45000})"));
});

} // namespace casino
