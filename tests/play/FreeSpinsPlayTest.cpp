#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusSpinPanel.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "bonus/summary/BonusSummary.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/render/Image.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widget.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/MachinePlayTest.h"

#include <algorithm>
#include <map>
#include <optional>

namespace casino {

namespace {

TEST_F(MachinePlayTest, FreeSpinsRunToTheirSummaryAndArePaid)
{
    enter("orchard01");
    tap("Bet Up");
    server.force("orchard01", "orchard01_free_spins");
    LogRecorder log;
    tap("Go/Spin");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    EXPECT_EQ(log.take().find("already registered"), std::string::npos) << "The free spins are cleaned up once.";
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

// Aurora Drift slides its free spins' panel in over the base game's; the routine that slides it belongs to the base
// game, which the free spins put away, so the panel came with a bare count and no word of what it counts.
TEST_F(MachinePlayTest, AFreeSpinsPanelThatSlidesInSaysWhatItsCounterCountsFromTheFirstSpin)
{
    enter("aurora01");
    server.force("aurora01", "free_spins");
    tap("Go/Spin");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    seconds(2);
    const Held<BonusSpinPanel> panel = BonusSpinPanel::instance();
    ASSERT_TRUE(panel && panel->spinsRemainingLabel);
    EXPECT_TRUE(panel->spinCountLabel->sceneObject()->isActive());
    EXPECT_EQ(panel->spinsRemainingLabel->text(), Localize::textUpper("spins_remaining"));
    screenshot("aurora01_free_spins_counter.png");
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    tap("Sizer/Collect");
    waitUntilIdle();
    expectCreditsAgree();
}

// The counter's caption says "Spins left" whatever the count; written under the count it read "1 / SPINS LEFT" on the
// last spin but one, so it heads the count, as the last win's title heads its amount.
TEST_F(MachinePlayTest, TheFreeSpinsCounterIsHeadedByWhatItCountsAtOneAsAtEveryCount)
{
    enter("orchard01");
    server.force("orchard01", "orchard01_free_spins");
    tap("Go/Spin");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    const Held<BonusSpinPanel> panel = BonusSpinPanel::instance();
    ASSERT_TRUE(panel && panel->spinsRemainingLabel && panel->spinCountLabel);
    waitFor("a count of one", [&] { return panel->spinCountLabel->text() == "1"; }, 300);
    EXPECT_EQ(panel->spinsRemainingLabel->text(), Localize::textUpper("spins_remaining"));
    const Vec3 caption = drawnAt(panel->spinsRemainingLabel->sceneObject());
    const Vec3 count = drawnAt(panel->spinCountLabel->sceneObject());
    EXPECT_NEAR(caption.x, count.x, 1);
    EXPECT_GT(caption.y, count.y + 20) << "the caption stands over the count it names";
    screenshot("free_spins_counter_at_one.png");
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    tap("Sizer/Collect");
    waitUntilIdle();
    expectCreditsAgree();
}

// What a bonus is built from (its template, the scene made for it from the machine's record, its summary's template)
// goes when it ends, and the next bonus of the visit builds it again and plays as whole.
TEST_F(MachinePlayTest, EachBonusOfAVisitBuildsWhatItIsMadeFromAndLetsItGoWhenItEnds)
{
    enter("orchard01");
    const std::string path = "machines/orchard01/free_spins";
    const Shared<DialogType> summary = DialogType::find(BonusSummary::DIALOG_TYPE);
    Shared<const DataNode> lastScene;
    for (int bonus = 0; bonus < 2; ++bonus) {
        SCOPED_TRACE(bonus);
        server.force("orchard01", "orchard01_free_spins");
        tap("Go/Spin");
        waitFor("the free spins",
            [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
        // Asked for again while it is loaded, a template is the one that the bonus was made from.
        const Ref<SceneObject> freeSpins = Templates::load(path);
        const Shared<const DataNode> scene = Resources::data(path);
        ASSERT_TRUE(freeSpins);
        EXPECT_NE(scene, lastScene) << "made again for this bonus";
        waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
        const Ref<SceneObject> summaryTemplate = summary->dialogTemplate();
        tap("Sizer/Collect");
        waitUntilIdle();
        EXPECT_FALSE(FreeSpinGame::instance());
        EXPECT_FALSE(freeSpins);
        EXPECT_FALSE(summaryTemplate);
        EXPECT_FALSE(summary->hasTemplate());
        EXPECT_FALSE(BonusGameManager::instance()->sceneObject()->componentInChildren<BonusGamePresenter>())
            << "nothing of the bonus is kept";
        expectCreditsAgree();
        lastScene = scene;
    }
    spin();
}

TEST_F(MachinePlayTest, ABonusLeftBeforeItsSummaryIsToldOfOnceAtTheNextStart)
{
    enter("orchard01");
    server.force("orchard01", "free_spins");
    tap("Go/Spin");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    const int64_t booked = server.credits();

    // The player quits in the middle of the free spins, which the server has paid already.
    restart();
    waitForText("YOU WON A BONUS");
    seconds(1);
    screenshot("missed_bonus.png");
    EXPECT_TRUE(showsText("ORCHARD RICHES"));
    tap("Sizer/Ok");
    closeDialogs();
    exchangeBatch();
    EXPECT_EQ(server.credits(), booked);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());

    restart();
    closeDialogs();
    seconds(2);
    EXPECT_FALSE(showsText("YOU WON A BONUS")) << "The summary was seen.";

    // A bonus whose summary is shown is not told of again.
    openMachine("orchard01");
    waitUntilIdle();
    server.force("orchard01", "free_spins");
    spin();
    restart();
    seconds(2);
    EXPECT_FALSE(showsText("YOU WON A BONUS"));
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

namespace {

/// The alpha that each part of each symbol on the reels has, by the symbol's name and the part's name: some parts, a
/// symbol's glow among them, are made translucent.
std::map<std::string, float> symbolPartAlphas()
{
    std::map<std::string, float> alphas;
    for (const Shared<SlotSymbol>& symbol : SlotBaseGame::instance()->engine->getAllVisibleSymbols()) {
        if (!symbol->animator())
            continue;
        for (const Ref<Widget>& art : symbol->animator()->sceneObject()->componentsInChildren<Widget>())
            alphas.emplace(symbol->name + ":" + art->sceneObject()->name(), art->alpha());
        for (const Ref<RichText>& word : symbol->animator()->sceneObject()->componentsInChildren<RichText>())
            alphas.emplace(symbol->name + ":" + word->sceneObject()->name(), word->alpha());
    }
    return alphas;
}

} // namespace

TEST_F(MachinePlayTest, TheDrumSweepCarriesTheGameIntoItsFreeSpinsAndBack)
{
    enter("duzurudu01");
    const std::map<std::string, float> madeAlphas = symbolPartAlphas();
    ASSERT_FALSE(madeAlphas.empty());
    server.force("duzurudu01", "duzurudu01_free_spins_retrigger");
    tap("Go/Spin");
    waitFor("the sweep", [] { return isShown("Drum Sweep"); });
    seconds(0.9);
    screenshot("transition_sweep.png");

    waitFor("the opening", [] { return isShown("Drum Roll"); });
    EXPECT_FALSE(SlotBaseGame::instance()->sceneObject()->isActive());
    seconds(0.5);
    screenshot("free_spins_opening.png");
    int fewest = 1000;
    bool wereSpinsAdded = false;
    waitFor(
        "the spins to be added",
        [&] {
            const Held<FreeSpinGame> game = FreeSpinGame::instance();
            if (!game || !game->hasFreespinGameStarted)
                return !game && fewest < 1000;
            const int left = game->numberOfFreespinsRemaining();
            wereSpinsAdded = wereSpinsAdded || left > fewest;
            fewest = std::min(fewest, left);
            return wereSpinsAdded;
        },
        300);
    EXPECT_TRUE(wereSpinsAdded);

    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    tap("Sizer/Collect");
    waitFor("the sweep back", [] { return isShown("Drum Sweep"); });
    seconds(0.3);
    screenshot("transition_sweep_back.png");
    waitUntilIdle();
    EXPECT_FALSE(isShown("Drum Sweep"));
    for (const Shared<SlotSymbol>& symbol : SlotBaseGame::instance()->engine->getAllVisibleSymbols())
        ASSERT_TRUE(symbol->animator() && symbol->animator()->sceneObject()->isActive());
    int compared = 0;
    for (const auto& [part, alpha] : symbolPartAlphas()) {
        if (const auto made = madeAlphas.find(part); made != madeAlphas.end()) {
            EXPECT_FLOAT_EQ(alpha, made->second) << part << " is still faded";
            ++compared;
        } else {
            EXPECT_GT(alpha, 0) << part << " is still hidden";
        }
    }
    EXPECT_GT(compared, 0);
    screenshot("transition_back.png");
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, ADrumNearTheStopOfAReelThatMayCompleteTheSetIsAnticipated)
{
    enter("duzurudu01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    bool sawAnticipation = false;
    for (int i = 0; i < 12 && !sawAnticipation; ++i) {
        tap("Go/Spin");
        waitFor("the reels to stop", [&] {
            for (const Shared<SlotReel>& reel : game->engine->getReelArray())
                sawAnticipation = sawAnticipation || (reel->isAnticipationReel() && !reel->isStopped());
            return sawAnticipation || game->engine->isStopped();
        });
        if (sawAnticipation) {
            seconds(0.2);
            screenshot("anticipation_duzurudu01.png");
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_TRUE(sawAnticipation);
}

TEST_F(MachinePlayTest, TheStarfieldSlidesOverTheReelsIntoFreeSpinsAndBackOut)
{
    enter("orbit01");
    const Ref<SceneObject> warp = find("Background/Warp");
    const float restX = warp->transform()->localPosition().x;
    server.force("orbit01", "free_spins");
    tap("Go/Spin");
    // The sky fades before the starfield comes in, as the top bar slides away: at no frame does the screen's black
    // show across the middle of the window.
    float blackest = 0;
    const auto blackShareOfTheMiddleRow = [] {
        const Image shown = Screen::capture();
        int black = 0;
        for (int x = 0; x < shown.width(); ++x) {
            const Pixel pixel = shown.at(x, shown.height() / 2);
            black += pixel.r == 0 && pixel.g == 0 && pixel.b == 0;
        }
        return static_cast<float>(black) / static_cast<float>(shown.width());
    };
    waitFor("the stop", [] { return SlotBaseGame::instance()->engine->isStopped(); });
    for (int frame = 0; warp->transform()->localPosition().x >= restX * 0.5f; ++frame) {
        ASSERT_LT(frame, 1200) << "The starfield never slides in";
        // A look at every fourth frame sees the fade and the slide, which take many.
        if (frame % 4 == 0)
            blackest = std::max(blackest, blackShareOfTheMiddleRow());
        frames();
    }
    EXPECT_LT(blackest, 0.05f) << "The screen's black shows behind the slide";
    screenshot("transition_slide.png");
    // Nothing of the base game's bars is left lying on the screen as the starfield takes it.
    const Ref<SceneObject> panel = SpinPanel::instance()->normalSpinPanel->find("Bar/Background");
    waitFor("the end of the slide", [&] { return warp->transform()->localPosition().x == 0; });
    const auto shown = ThemedSidebarFit::screenRectOf(panel);
    EXPECT_TRUE(!shown || shown->max().x <= 0 || !panel->isActive()) << "The spin panel is left half off the screen";
    screenshot("transition_slide_end.png");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    EXPECT_FLOAT_EQ(warp->transform()->localPosition().x, 0);

    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    tap("Sizer/Collect");
    waitUntilIdle();
    EXPECT_FLOAT_EQ(warp->transform()->localPosition().x, restX);
    screenshot("transition_slide_back.png");
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

class BaseGameFreeSpinsTest : public MachinePlayTest {
public:
    /// Wins the free spins and plays them to their summary. Whether the spin that won them paid lines of its own.
    bool playFreeSpins(const std::string& forced)
    {
        const int64_t before = SlotsPlayer::instance()->credits->amount - SpinPanel::betAmount();
        server.force("canyon01", forced);
        tap("Go/Spin");
        waitFor("the free spins", [] { return SlotBaseGame::instance()->hasFreespinGameStarted; }, 300);
        const bool hasPaidLines = SlotsPlayer::instance()->credits->amount > before;
        EXPECT_FALSE(FreeSpinGame::instance());
        seconds(6);
        EXPECT_EQ(BonusSpinPanel::instance()->spinsRemainingLabel->text(), Localize::textUpper("spins_remaining"))
            << "the counter says what it counts, though no free-spin game names it";
        screenshot("base_game_free_spins.png");
        waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 600);
        screenshot("base_game_free_spins_summary.png");
        tap("Sizer/Collect");
        seconds(3);
        screenshot("base_game_free_spins_paid.png");
        waitUntilIdle();
        EXPECT_FALSE(SlotBaseGame::instance()->hasFreespinGameStarted);
        expectCreditsAgree();
        return hasPaidLines;
    }
};

TEST_F(BaseGameFreeSpinsTest, TheSpinsThatTheyWinAgainAreCountedAndPaid)
{
    enter("canyon01");
    tap("Bet Up");
    playFreeSpins("canyon01_free_spins_retrigger");
    spin();
    expectCreditsAgree();
}

// The wins of the last free spin go on showing in turn while nothing follows them, and a scatter win that adds spins
// there is shown again and again before the added spins begin. Its spins are added once, or the machine plays spins
// that the server never sent and stops for good on the first of them.
TEST_F(BaseGameFreeSpinsTest, SpinsWonAgainOnTheLastFreeSpinAreAddedOnceHoweverOftenTheWinShows)
{
    enter("canyon01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    server.force("canyon01", "canyon01_free_spins_retrigger");
    tap("Go/Spin");
    waitFor("the free spins", [&] { return game->hasFreespinGameStarted && game->freeSpinsOutcomes; }, 300);

    // The server's spins in another order, the same in sum: the spins won again come with line wins, as the last of
    // those first won.
    List<Shared<SlotOutcome>>& spins = *game->freeSpinsOutcomes->entries;
    const int firstWon = game->freeSpinsOutcomes->paytable->getInt("free_spins");
    ASSERT_GT(spins.count(), firstWon);
    const auto isScatter = [](const Shared<SlotOutcome>& win) { return win->getOutcomeType() == "scatter"; };
    const auto hasLines = [](const Shared<SlotOutcome>& spin) {
        return std::ranges::any_of(
            spin->getSubOutcomes(), [](const Shared<SlotOutcome>& win) { return win->getOutcomeType() == "line"; });
    };
    const auto retrigger = std::ranges::find_if(
        spins, [&](const Shared<SlotOutcome>& spin) { return std::ranges::any_of(spin->getSubOutcomes(), isScatter); });
    ASSERT_NE(retrigger, spins.end());
    const Shared<SlotOutcome> again = *retrigger;
    spins.remove(again);
    const auto withLines = std::ranges::find_if(spins, hasLines);
    ASSERT_NE(withLines, spins.end());
    const Shared<SlotOutcome> lines = *withLines;
    spins.remove(lines);

    DataNode linesAndScatter = DataNode::parse(lines->getJsonObject()->toString());
    DataNode scatterless = DataNode::parse(again->getJsonObject()->toString());
    DataNode& wins = scatterless["outcomes"];
    DataNode kept = DataNode::array();
    for (const DataNode& win : wins.items())
        (win["outcome_type"].asString() == "scatter" ? linesAndScatter["outcomes"] : kept).push(win);
    wins = kept;
    spins.insertAt(firstWon - 1, makeShared<SlotOutcome>(JSON::parse(linesAndScatter.toText())));
    spins.insertAt(firstWon, makeShared<SlotOutcome>(JSON::parse(scatterless.toText())));

    int mostOver = 0;
    for (int frame = 0; frame < 12'000 && !isShown("Sizer/Collect"); ++frame) {
        frames();
        mostOver = std::max(mostOver, game->numberOfFreespinsRemaining() - game->freeSpinsOutcomes->entryCount());
    }
    EXPECT_EQ(mostOver, 0) << "The game counted more free spins than the server sent";
    EXPECT_EQ(game->freeSpinsOutcomes->entryCount(), 0);
    ASSERT_TRUE(isShown("Sizer/Collect")) << "The free spins never came to their summary";
    tap("Sizer/Collect");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(BaseGameFreeSpinsTest, TheLinesOfTheSpinThatWonThemArePaidOnce)
{
    enter("canyon01");
    bool hasPaidLines = false;
    for (int tries = 0; tries < 40 && !hasPaidLines && !HasFailure(); ++tries)
        hasPaidLines = playFreeSpins("canyon01_free_spins");
    EXPECT_TRUE(hasPaidLines) << "No spin that won the free spins paid lines as well.";
}

} // namespace

} // namespace casino

namespace casino {

namespace {

/// A panel's caption and the win it shows.
struct PanelWords {
    std::string caption;
    std::string win;
};

class GoodLuckCaptionPlayTest : public MachinePlayTest, public testing::WithParamInterface<const char*> {};

} // namespace

// "Good luck!" is said as the reels start. Aurora Drift's and Coffer's free spins count some wins up before their lines
// show, a free-spins total counts up in the base game's panel after the bonus, under the word of the spin that won
// them, and Canyon Gold Rush writes its free spins' total into the base game's panel once their summary closes: no
// panel wishes luck over a win that it counts, nor over the lines of a win drawn all at once before it counts.
TEST_P(GoodLuckCaptionPlayTest, NoPanelWishesLuckOverTheWinItCounts)
{
    const std::string key = GetParam();
    enter(key);
    server.force(key, "free_spins");
    tap("Go/Spin");
    const std::string goodLuck = Localize::text("good_luck");
    std::optional<PanelWords> bonus;
    std::optional<PanelWords> base;
    int counted = 0;
    int cascadeFrames = 0;
    int luckOverLines = 0;
    const auto look = [&](std::optional<PanelWords>& last, const Ref<RichText>& caption, const Ref<RichText>& win,
                          const char* panel) {
        const PanelWords now{caption->text(), win->text()};
        if (last && now.win != last->win && now.win != "0") {
            ++counted;
            EXPECT_NE(now.caption, goodLuck) << "The " << panel << " counts " << now.win << " under it";
        }
        last = now;
    };
    int idleFrames = 0;
    for (int frame = 0; frame < 30000 && idleFrames < 300; ++frame) {
        frames(1);
        if (isShown("Sizer/Collect") && !Dialog::isAnimating())
            tap("Sizer/Collect");
        if (const Held<BonusSpinPanel> panel = BonusSpinPanel::instance())
            look(bonus, panel->messageLabel, panel->winningsAmountLabel, "free spins' panel");
        else
            bonus.reset();
        look(base, SpinPanel::instance()->messageLabel, SpinPanel::instance()->winningsAmountLabel, "base panel");
        const Ref<ReelGame> game = ReelGame::activeGame();
        if (game && game->outcomeDisplayController
            && game->outcomeDisplayController->getLogText().find("PAYLINE Cascade Showing") != std::string::npos) {
            ++cascadeFrames;
            const Held<BonusSpinPanel> panel = BonusSpinPanel::instance();
            const Ref<RichText> caption =
                panel && game.as<FreeSpinGame>() ? panel->messageLabel : SpinPanel::instance()->messageLabel;
            if (caption->text() == goodLuck)
                ++luckOverLines;
        }
        idleFrames = isMachineIdle() ? idleFrames + 1 : 0;
    }
    EXPECT_GT(cascadeFrames, 0) << "No win's lines were drawn at once";
    EXPECT_EQ(luckOverLines, 0) << "Frames that draw the lines of a win under \"" << goodLuck << "\"";
    EXPECT_GT(counted, 0) << "No win counted up";
    expectCreditsAgree();
}

INSTANTIATE_TEST_SUITE_P(Machines, GoodLuckCaptionPlayTest,
    testing::Values("aurora01", "coffer01", "razere01", "canyon01"),
    [](const auto& info) { return std::string(info.param); });

} // namespace casino
