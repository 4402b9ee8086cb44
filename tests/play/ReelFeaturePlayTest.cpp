/*
 * Plays slot machines through the spin button with chosen server outcomes, then compares the
 * symbols left in view with what the server dealt and checks that the credits agree. The outcome
 * is set with server.force before the tap that uses it; the tests then wait on the state of the
 * running game and read its engine. Expected cells are taken from the outcome or the mutation at
 * the stop, because the game plays on during the waits that follow. Two fixtures hold the longer
 * sequences: one for reshuffles, one for the stacked symbols, whose second helper continues the
 * spin that its first one starts.
 */
#include "core/json/JSON.h"
#include "core/scene/Layers.h"
#include "platform/base/Format.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/expanding/ExpandAnimator.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/MachinePlayTest.h"

namespace casino {

namespace {

TEST_F(MachinePlayTest, AReshuffleDealsTheStoppedSymbolsAgainAndPaysTheNewDeal)
{
    enter("saloon01");
    server.force("saloon01", "reshuffle");
    tap("Go/Spin");
    // Both halves of the condition are needed: resting reels also count as stopped before the spin
    // has begun, and an outcome can be there while the reels still turn.
    waitFor("the reshuffle",
        [] { return SlotBaseGame::instance()->outcome && SlotBaseGame::instance()->engine->isStopped(); });
    // The deal is read out at the stop, before the pauses let the game run on, so that the
    // comparison below rests on this spin's own matrix.
    const SymbolMatrix dealt =
        SlotBaseGame::instance()->outcome->getArrayReevaluations()[0]->getStringListList("reevaluated_matrix");
    seconds(0.3);
    screenshot("reshuffle_dealing.png");
    waitUntilIdle();
    screenshot("reshuffle_dealt.png");
    const auto& engine = SlotBaseGame::instance()->engine;
    for (int reel = 0; reel < dealt.count(); ++reel) {
        const auto shown = engine->getVisibleSymbolsAt(reel);
        // The visible symbols run from the top and the matrix from the bottom: on a reel of three
        // rows, matrix row 0 is compared with shown[2] and row 2 with shown[0].
        for (int row = 0; row < dealt[reel].count(); ++row)
            EXPECT_EQ(shown[shown.count() - 1 - row]->name, dealt[reel][row]) << reel << ", " << row;
    }
    expectCreditsAgree();
    spin();
}

/// Plays a forced reshuffle whose symbols whirl about a centre, and checks the cells that it leaves.
class WhirledReshufflePlayTest : public MachinePlayTest {
public:
    void playReshuffle(const std::string& key, const std::string& feature)
    {
        enter(key);
        server.force(key, feature);
        tap("Go/Spin");
        waitFor("the reshuffle",
            [] { return SlotBaseGame::instance()->outcome && SlotBaseGame::instance()->engine->isStopped(); });
        const SymbolMatrix dealt =
            SlotBaseGame::instance()->outcome->getArrayReevaluations()[0]->getStringListList("reevaluated_matrix");
        // Four pictures two seconds apart follow the whirl for eight seconds; the wait for idle
        // after them covers whatever is left of it.
        for (const int step : {1, 2, 3, 4}) {
            seconds(2);
            screenshot("whirl_" + key + "_" + std::to_string(step) + ".png");
        }
        waitUntilIdle();
        screenshot("whirl_" + key + "_landed.png");

        // The matrix lists each reel from the bottom; a marked cell pays, and so shows, as the wild.
        const auto& engine = SlotBaseGame::instance()->engine;
        for (int reel = 0; reel < dealt.count(); ++reel) {
            const auto shown = engine->getVisibleSymbolsAt(reel);
            for (int row = 0; row < dealt[reel].count(); ++row) {
                const std::string& name = dealt[reel][row];
                const Shared<SlotSymbol>& symbol = shown[shown.count() - 1 - row];
                // A dealt "M2-TW" must show as "WD", while a dealt "M2" must show as "M2" and not
                // have turned wild.
                EXPECT_EQ(symbol->name, name.ends_with("-TW") ? std::string("WD") : name) << reel << ", " << row;
                // The name alone would pass a symbol left on another layer, so each cell's layer
                // is compared as well.
                EXPECT_EQ(symbol->sceneObject()->layer(), Layers::ID_SLOT_REELS) << reel << ", " << row;
            }
        }
        expectCreditsAgree();
        spin();
        expectCreditsAgree();
    }

    /// Reshuffles of spins with and without wins of their own: the arrangement's wins are paid once either way.
    void playReshuffles(const std::string& key, const std::string& feature)
    {
        enter(key);
        int winless = 0;
        // Eight rounds of the same feature give its spins the chance to come both with and without
        // wins of their own; the credits are checked after each one, so a double payment shows in
        // the round that made it.
        for (int round = 0; round < 8; ++round) {
            server.force(key, feature);
            tap("Go/Spin");
            waitFor("the reshuffle",
                [] { return SlotBaseGame::instance()->outcome && SlotBaseGame::instance()->engine->isStopped(); });
            // Counted at the stop, from the spin's own outcome: the negated flag adds 1 for a spin
            // without sub-outcomes and 0 for one with them.
            winless += !SlotBaseGame::instance()->outcome->hasSubOutcomes();
            waitUntilIdle();
            expectCreditsAgree();
        }
        // Without this check the test could pass on winning spins alone and never have played the
        // other case.
        EXPECT_GT(winless, 0) << "no reshuffle came at the stop of a spin without wins";
    }
};

TEST_F(WhirledReshufflePlayTest, EachReshuffleIsPaidOnceWhetherOrNotItsSpinWon)
{
    playReshuffles("twister01", "twister01_twister");
}

TEST_F(WhirledReshufflePlayTest, NoSpinStartsBeforeAReshuffleThatWinsNothingHasBeenHandledToItsEnd)
{
    enter("larkmoor01");
    // This first losing spin supplies the symbols and the reel stops from which the message below
    // is built.
    server.force("larkmoor01", "loss");
    spin();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();

    // The same stops again, and an arrangement that leaves every symbol where it is, so that neither pays: the rollup
    // of nothing ends while the reels' own handling of the stop is still to run.
    std::string matrix;
    for (int reel = 0; reel < game->engine->getReelArray().count(); ++reel) {
        const auto shown = game->engine->getVisibleSymbolsAt(reel);
        std::string names;
        // Walks from the last visible index to the first, because the matrix wants each reel from
        // the bottom: a reel showing A, B, C from the top becomes ["C", "B", "A"]. The separator
        // is added just when something is already there, so that the JSON has no stray comma.
        for (int row = shown.count() - 1; row >= 0; --row)
            names += (names.empty() ? "\"" : ", \"") + shown[row]->serverName() + "\"";
        matrix += (matrix.empty() ? "[" : ", [") + names + "]";
    }
    std::string stops;
    for (const int stop : game->outcome->getReelStops())
        stops += (stops.empty() ? "" : ", ") + std::to_string(stop);
    server.force("larkmoor01", "loss");
    // Joins the pieces into one spin message: stops 4 and 7, for example, give "reel_stops": [4,
    // 7]. The empty "outcomes" list is what makes the arrangement win nothing.
    game->debugReelMessageTextFile = R"({"reel_stops": [)" + stops
        + R"(], "reevaluations": [{"type": "symbol_shuffle", "reevaluated_matrix": [)" + matrix
        + R"(], "outcomes": []}]})";
    tap("Go/Spin");
    waitFor(
        "the remix", [] { return SlotBaseGame::instance()->outcome && SlotBaseGame::instance()->engine->isStopped(); });

    // A player who taps the moment the button lights up must not start a spin under the end of the last one.
    for (int frame = 0; frame < 3000 && !isMachineIdle(); ++frame)
        frames(1);
    // The loop above advances a single frame at a time, so this tap comes on the first frame that
    // reports idle; a longer pause would step over the moment that the test is about. The loss is
    // forced before the tap, as that tap may start the spin at once.
    server.force("larkmoor01", "loss");
    tap("Go/Spin");
    waitUntilIdle();
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

TEST_F(WhirledReshufflePlayTest, ATornadoLandsEachSymbolInItsCellAndTurnsTheMarkedOnesWild)
{
    playReshuffle("twister01", "twister01_twister");
}

TEST_F(WhirledReshufflePlayTest, AReelRemixLandsEachSymbolInItsCellAndTurnsTheMarkedOnesWild)
{
    playReshuffle("larkmoor01", "larkmoor01_remix");
}

/// Plays one of the stacked creatures of the totem machine to its end.
class StackedMajorPlayTest : public MachinePlayTest {
public:
    // Gives an empty name for a reel that shows nothing, so a wait can poll it without reading
    // past the end of the list. Being static, it can be called from lambdas that capture nothing.
    static std::string topOf(int reel)
    {
        const auto shown = SlotBaseGame::instance()->engine->getVisibleSymbolsAt(reel);
        return shown.empty() ? std::string() : shown[0]->name;
    }

    // Returns while the spin is still playing, with the overlays up. The caller can then wait for
    // the steps of its own feature before it hands over to expectTallSymbolsThenSplit, which needs
    // that same spin.
    void trigger(const std::string& feature, const std::string& symbol)
    {
        enter("totem01");
        server.force("totem01", feature);
        tap("Go/Spin");
        waitFor("the overlays", [symbol] { return isShown("Totem/Overlays/" + symbol + " Right"); });
        screenshot("stacked_" + feature + "_overlays.png");
    }

    /// The overlays have become the trigger's tall symbols (which a win that it shows splits), and whatever is left
    /// of them splits when the next spin starts.
    void expectTallSymbolsThenSplit(const std::string& feature, const std::string& symbol)
    {
        waitFor("the overlays to give way", [symbol] { return !isShown("Totem/Overlays/" + symbol + " Left"); });
        // Compares just the front of the name, so that "M3-4A" and a part named "M3-" with another
        // ending both pass for "M3". An empty name fails the comparison without throwing.
        EXPECT_EQ(topOf(0).substr(0, symbol.size()), symbol);
        EXPECT_EQ(topOf(4).substr(0, symbol.size()), symbol);
        waitUntilIdle();
        screenshot("stacked_" + feature + "_end.png");
        expectCreditsAgree();
        tap("Go/Spin");
        frames(2);
        // Looked at two frames after the tap, because the split belongs to the start of the spin;
        // at its end other symbols would have landed and the check would prove nothing.
        EXPECT_NE(topOf(0), symbol + "-4A");
        waitUntilIdle();
        expectCreditsAgree();
    }
};

TEST_F(StackedMajorPlayTest, TheWolfLinksTheMiddleReelsIntoOneGreatWolfForItsRespin)
{
    trigger("totem01_wolf", "M3");
    // The waits follow the order of the feature: the link first, then the howl of the respin, then
    // the overlays giving way.
    waitFor("the linked wolf", [] { return topOf(1) == "M3-3A-3A"; });
    screenshot("stacked_totem01_wolf_linked.png");
    waitFor("the respin", [] { return isShown("Totem/Howl"); });
    screenshot("stacked_totem01_wolf_respin.png");
    // The respin holds the great wolf: it still links the middle reels when the side reels' overlays give way.
    waitFor("the overlays to give way", [] { return !isShown("Totem/Overlays/M3 Left"); });
    EXPECT_EQ(topOf(1), "M3-3A-3A");
    // The left overlay is already gone here, so the helper's first wait finds its condition met
    // and it goes on to the outer reels and the split.
    expectTallSymbolsThenSplit("totem01_wolf", "M3");
}

TEST_F(StackedMajorPlayTest, InFreeSpinsTheWolfLinksTheTallerMiddleReels)
{
    enter("totem01");
    server.force("totem01", "totem01_free_wolf");
    tap("Go/Spin");
    // Before the free spins exist, or before they have an engine, this yields an empty name, so
    // the waits below can poll it from the moment of the tap.
    const auto top = [](int reel) {
        const Held<FreeSpinGame> game = FreeSpinGame::instance();
        const auto shown = game && game->engine ? game->engine->getVisibleSymbolsAt(reel) : SlotEngine::Symbols{};
        return shown.empty() ? std::string() : shown[0]->name;
    };
    // The first size in the name is 4A here, where the base game's linked symbol has 3A.
    waitFor("the linked wolf of the free spins", [&] { return top(1) == "M3-4A-3A"; }, 300);
    screenshot("stacked_totem01_free_wolf_linked.png");
    waitFor(
        "the side reels' tall wolves", [&] { return top(0).starts_with("M3") && !isShown("Totem/Overlays/M3 Left"); },
        300);
    // Reel 0 and the left overlay were awaited; the other outer reel must be tall by the same
    // moment, so it is checked without a wait.
    EXPECT_EQ(top(4).substr(0, 2), "M3");
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 600);
    tap("Sizer/Collect");
    waitUntilIdle();
    // Collecting the summary must end the free spins for good: the game's instance is expected to
    // be empty once the machine is idle.
    EXPECT_FALSE(FreeSpinGame::instance());
    expectCreditsAgree();
}

TEST_F(StackedMajorPlayTest, TheBearTurnsTheMarkedCellsWildBeforeTheWinsAreShown)
{
    trigger("totem01_bear", "M2");
    seconds(2.2);
    screenshot("stacked_totem01_bear_claws.png");
    waitUntilIdle();
    // Counted before the helper below runs, since that one starts another spin and the wilds of
    // this one would be gone.
    EXPECT_GE(SlotBaseGame::instance()->engine->getSymbolCount("WD"), 2);
    expectTallSymbolsThenSplit("totem01_bear", "M2");
}

TEST_F(StackedMajorPlayTest, InFreeSpinsTheBearTurnsOnlyThatSpinsMarkedCellsWild)
{
    // An earlier spin's cells, read again, are wild already and would be turned into themselves.
    LogRecorder log;
    enter("totem01");
    server.force("totem01", "totem01_free_bear");
    tap("Go/Spin");
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 600);
    tap("Sizer/Collect");
    waitUntilIdle();
    // The recorder was made before the machine was entered, so it must have stayed empty from the
    // entry to the end of the last free spin.
    EXPECT_EQ(log.take(), "");
    expectCreditsAgree();
}

TEST_F(StackedMajorPlayTest, TheEagleLocksItsFeathersThroughTheRespins)
{
    trigger("totem01_eagle", "M1");
    // A current reevaluation spin exists while a respin is being played, which places the picture
    // inside the respins and not in the spin that triggered them.
    waitFor("a respin", [] { return SlotBaseGame::instance()->currentReevaluationSpin() != nullptr; });
    seconds(1.5);
    screenshot("stacked_totem01_eagle_respin.png");
    expectTallSymbolsThenSplit("totem01_eagle", "M1");
}

TEST_F(MachinePlayTest, AReplacedReelTurnsWildFromTopToBottom)
{
    enter("storm01");
    server.force("storm01", "storm01_wild_reels");
    spin();
    seconds(1);
    screenshot("wild_reels.png");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const List<int> reels = game->mutationManager->mutations[0].as<StandardMutation>()->reels;
    // With no reels listed, the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(reels.empty());
    for (const int reel : reels) {
        for (const auto& symbol : game->engine->getReelArray()[reel]->visibleSymbols)
            EXPECT_EQ(symbol->serverName(), "WD");
    }
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, DynamiteTurnsTheTriggerAndTheNamedCellsWildBeforeTheWinsAreShown)
{
    enter("rir03");
    server.force("rir03", "trigger_wilds");
    tap("Go/Spin");
    // The outcome is awaited before the stop, since the reels are also at rest before they start
    // to turn.
    waitFor("the outcome", [] { return static_cast<bool>(SlotBaseGame::instance()->outcome); });
    waitFor("the reels", [] { return SlotBaseGame::instance()->engine->isStopped(); });
    // Kept from the stop on, because its named cells are compared with the reels after the wins
    // have been played.
    const auto mutation = SlotBaseGame::instance()->mutationManager->mutations.at(0).as<StandardMutation>();
    seconds(2.1);
    screenshot("dynamite_wilds.png");
    waitUntilIdle();
    screenshot("dynamite_wilds_paid.png");

    const auto& engine = SlotBaseGame::instance()->engine;
    int named = 0;
    for (int reel = 0; reel < engine->getReelArray().count(); ++reel) {
        const auto shown = engine->getVisibleSymbolsBottomUpAt(reel);
        for (int row = 0; row < shown.count(); ++row) {
            EXPECT_NE(shown[row]->serverName(), "TW") << reel << ", " << row;
            // The symbols are listed bottom-up here, so the mutation's table takes the same row
            // index without being turned over. An empty entry means that the cell was not named.
            if (!mutation->triggerSymbolNames[reel][row].empty()) {
                ++named;
                EXPECT_EQ(shown[row]->serverName(), "WD3") << reel << ", " << row;
            }
        }
    }
    // Proves that at least one named cell was compared, as the loops would pass in silence over a
    // table of empty entries.
    EXPECT_GT(named, 0);
    expectCreditsAgree();

    // A rocket takes the player into the free spins, and the black that it leaves is lifted on the way back.
    server.force("rir03", "rir03_free_spins");
    tap("Go/Spin");
    waitFor("the rocket", [] { return isShown("Rocket Ride/Stage/Rocket"); });
    seconds(1.2);
    screenshot("rocket_transition.png");
    // The instance is tested first, because it is empty until the free spins are made; the flag
    // then tells that they have begun and not merely been created.
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    seconds(2);
    screenshot("rocket_free_spins.png");
    waitUntilIdle();
    seconds(1);
    screenshot("rocket_back.png");
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, ReelsTurnedToOneSymbolFromTheFirstGrowIntoOneLargeSymbol)
{
    enter("bazaar01");
    server.force("bazaar01", "bazaar01_wild_reels");
    tap("Go/Spin");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    waitFor("the outcome", [&] { return !game->mutationManager->mutations.empty(); });
    const auto mutation = game->mutationManager->mutations[0].as<StandardMutation>();
    ASSERT_GE(mutation->reels.count(), 2);
    // Builds the name of the scene object to look for: a symbol "M1" over three reels gives
    // "overlay_M1-3A-3A".
    const std::string block = formatText("overlay_{0}-3A-{1}A", mutation->symbol, mutation->reels.count());
    waitFor("the large symbol", [&] { return isShown(block); });
    // An animator of its own draws it, with the symbol's picture laid over the whole block.
    const Ref<ExpandAnimator> animator = find(block)->component<ExpandAnimator>();
    // Stops the test here if either is absent, since the next line reads through both.
    ASSERT_TRUE(animator && animator->material);
    EXPECT_EQ(animator->material->getTexture("_MainTex")->name, animator->info->baseTexture->name);
    seconds(0.6);
    screenshot("expanding_symbol.png");
    waitUntilIdle();
    // The large symbol lasts for the win alone: once the machine is idle, it must no longer be
    // shown.
    EXPECT_FALSE(isShown(block));
    expectCreditsAgree();
}

} // namespace

} // namespace casino
