/*
 * Plays a machine whose moon picks a symbol during a spin and turns it wild, in the base game for
 * that spin and in the free spins until they end. The tests poll the moon's animator states and
 * the engine's stops, and judge the symbols in view once the reels have stopped. The tall symbol
 * runs through all of it as a special case, with its own animator states, names for its two parts
 * and art of its own. One fixture swaps in a changed machine record for client and server alike,
 * and puts the first one back afterwards.
 */
#include "features/campaigns/ThemedSidebarFit.h"
#include "games/gen10/Gen10.h"
#include "games/gen10/Gen10FreeSpinSymbolIndicator.h"
#include "games/gen10/Gen10FreeSpins.h"
#include "games/gen10/Gen10MoonEffect.h"
#include "platform/animation/Animator.h"
#include "platform/render/Image.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

#include <map>

namespace casino {
namespace {

/// The moonlit machine, whose moon turns one symbol wild, played as a player would.
class MoonWildPlayTest : public MachineVisitTest {
public:
    /// Each symbol in view shows its wild look exactly when `isWild` holds for its server name.
    static void expectWildsWhere(const Ref<ReelGame>& game, const std::function<bool(const std::string&)>& isWild)
    {
        // The two sides are compared as booleans, so a symbol that is wild without reason fails
        // just as one that should be wild and is not.
        for (const Shared<SlotReel>& reel : game->engine->getReelArray()) {
            for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols)
                EXPECT_EQ(symbol->isWildShowing(), isWild(symbol->serverName())) << symbol->name;
        }
    }
};

// Holds three separate lookups to one table, since the moon, the flying indicator and the row of
// icons must agree on the symbol's place or an indicator would end on the wrong icon.
TEST(MoonWildTables, TheMoonTheIndicatorAndTheRowOfIconsKnowTheNineSymbolsAndNothingElse)
{
    // The icon index is the moon's number plus one: F5 is 3 for the moon and 4 in the row, and the
    // tall symbol is -1 and 0. For the moon -1 is therefore a real answer and an empty optional
    // means unknown, while for the icons -1 means unknown. The plain M1 and M10 are refused, so
    // matching on a prefix would not do.
    const struct {
        const char* name;
        std::optional<int> moon;
        int icon;
    } cases[] = {{"M1-2A", -1, 0}, {"M2", 0, 1}, {"M4", 2, 3}, {"F5", 3, 4}, {"F9", 7, 8}, {"M1", std::nullopt, -1},
        {"WD", std::nullopt, -1}, {"BN", std::nullopt, -1}, {"M10", std::nullopt, -1}, {"", std::nullopt, -1}};
    Gen10FreeSpinSymbolIndicator indicator;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(Gen10MoonEffect::moonNumberOf(each.name), each.moon);
        EXPECT_EQ(Gen10FreeSpins::iconIndexOf(each.name), each.icon) << "where the symbol's indicator flies to";
        EXPECT_EQ(indicator.symbolNumberOf(each.name), each.icon) << "the indicator's pictures follow the row";
    }
}

// Forces the moon again and again, because which symbol it names and whether that symbol lands in
// view vary from spin to spin. The test needs one spin with the tall symbol in view and one with
// another symbol in view, and fails at the end if 40 attempts did not bring both.
TEST_F(MoonWildPlayTest, TheMoonsSymbolLandsWildForItsSpinAndTheTallM1TakesItsFirstPartsNameWithoutTheHowl)
{
    enter("gen10");
    const Ref<Gen10> game = SlotBaseGame::instance()->sceneObject()->component<Gen10>();
    ASSERT_TRUE(game && game->moonEffect);
    const Ref<Animator> moon = game->moonEffect->moonAnimator;
    bool sawM1 = false;
    bool sawHowl = false;
    for (int attempt = 0; attempt < 40 && !(sawM1 && sawHowl); ++attempt) {
        server.force("gen10", "gen10_moon_wild");
        tap("Go/Spin");
        // The tall symbol has a start state and an idle state of its own, so each wait accepts
        // either pair. Start means the moon is up without a choice, idle that the choice is made.
        waitFor("the moon", [&] {
            return moon->isInState(Gen10MoonEffect::START_STATE) || moon->isInState(Gen10MoonEffect::START_M1_STATE);
        });
        EXPECT_FALSE(game->doWildReplacement) << "the moon has yet to choose";
        EXPECT_TRUE(game->moonEffect->shroud->isActive());
        waitFor("the moon's choice", [&] {
            return moon->isInState(Gen10MoonEffect::IDLE_STATE) || moon->isInState(Gen10MoonEffect::IDLE_M1_STATE);
        });
        EXPECT_TRUE(game->doWildReplacement);
        EXPECT_FALSE(game->engine->isStopped()) << "the reels spin on under the moon";
        if (attempt == 0)
            screenshotBothShapes("gen10_moon");
        waitFor("the stop", [&] { return game->engine->isStopped(); });
        // Read after the stop, when the replacement has been applied to the reels; the looks in
        // view are then checked against this name.
        const std::string target = game->mutationTarget;
        ASSERT_FALSE(target.empty());
        EXPECT_NE(target, "M1") << "the reels know the tall symbol by its first part";
        EXPECT_FALSE(game->moonEffect->shroud->isActive()) << "the base game's moon sets by itself";
        // The tall symbol's lower part is drawn by its first one.
        expectWildsWhere(
            game, [&](const std::string& name) { return name == target || (target == "M1-2A" && name == "M1-2B"); });

        // A named symbol need not land in view. Only spins where it does count towards what the
        // test has seen, and only they are asked for the howl.
        bool shows = false;
        bool howls = false;
        // One reel with the moon's stop sound is enough to set howls, and it stays set over the
        // remaining reels.
        for (const Shared<SlotReel>& reel : game->engine->getReelArray()) {
            howls |= reel->reelStopSoundOverride == Gen10MoonEffect::REEL_STOP_SOUND;
            for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols)
                shows |= symbol->serverName() == target;
        }
        if (target == "M1-2A") {
            EXPECT_FALSE(howls) << "the tall symbol's reels stop with their usual sound";
            // Wild in look as in play: the wolf's column shows the tall wild art of its own over its frame.
            for (const Shared<SlotReel>& reel : game->engine->getReelArray()) {
                // The lower part has another name and is passed over, as is a first part without
                // an animator, which has no art to look into.
                for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
                    if (symbol->name != "M1-2A" || !symbol->animator())
                        continue;
                    const Ref<SceneObject> column = symbol->animator()->sceneObject()->findDescendant("Column");
                    EXPECT_TRUE(column && column->isActive()) << "the tall wild's own art";
                }
            }
            if (shows && !sawM1)
                screenshotBothShapes("gen10_moon_m1_wilds");
            sawM1 |= shows;
        } else if (shows) {
            // The howl is expected only here, with an ordinary symbol named and in view; a spin
            // where it stays out of view makes no claim about the sound.
            EXPECT_TRUE(howls) << target;
            if (!sawHowl)
                screenshotBothShapes("gen10_moon_wilds");
            sawHowl = true;
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_TRUE(sawM1);
    EXPECT_TRUE(sawHowl);

    // A spin without the moon starts clean: no wild looks, no howling stops.
    server.force("gen10", "loss");
    // This spin follows ones that left a target, wild looks and stop sounds behind, so it shows
    // that each of them is cleared and not merely unset at the start.
    spin();
    EXPECT_TRUE(game->mutationTarget.empty());
    expectWildsWhere(game, [](const std::string&) { return false; });
    for (const Shared<SlotReel>& reel : game->engine->getReelArray())
        EXPECT_TRUE(reel->reelStopSoundOverride.empty());
    expectCreditsAgree();
}

// Follows the free spins to their end, recording when each symbol was named and checking at each
// stop that the wild looks match the whole list so far. Halfway, with at least two symbols wild
// and the reels at rest, it checks the indicators and the layout.
TEST_F(MoonWildPlayTest, EverySymbolTheMoonNamesInTheFreeSpinsStaysWildToTheirEndAndItsIndicatorKeepsItsIcon)
{
    const Ref<Gen10FreeSpins> game = spinIntoFreeSpins<Gen10FreeSpins>("gen10", "free_spins");
    ASSERT_TRUE(game);

    // For each wild symbol, the number of the spin at whose stop it was first found in the list.
    // try_emplace leaves an entry that exists alone, so later stops do not move it.
    std::map<std::string, int> namedOn;
    int spinNumber = 0;
    bool spinning = false;
    int keptWildLater = 0;
    // Meant to be called on every poll: it remembers whether the reels were turning and acts only
    // on a change. Stopped to turning counts a new spin, turning to stopped runs the checks once
    // for that spin, and polls in between do nothing.
    const auto followTheSpins = [&] {
        if (!game->engine)
            return;
        const bool stopped = game->engine->isStopped();
        if (!stopped && !spinning) {
            spinning = true;
            ++spinNumber;
        }
        if (stopped && spinning) {
            spinning = false;
            for (const std::string& wild : game->activeWilds)
                namedOn.try_emplace(wild, spinNumber);
            expectWildsWhere(game, [&](const std::string& name) {
                return game->activeWilds.contains(name) || (name == "M1-2B" && game->activeWilds.contains("M1-2A"));
            });
            for (const Shared<SlotReel>& reel : game->engine->getReelArray()) {
                for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
                    const auto named = namedOn.find(symbol->serverName());
                    // Adds one for each symbol in view that was named on an earlier spin. A symbol
                    // named on spin 2 adds nothing at that stop, as 2 < 2 is false, but adds one
                    // for each time it is in view when spin 5 stops.
                    keptWildLater += named != namedOn.end() && named->second < spinNumber;
                }
            }
        }
    };
    waitFor(
        "two symbols turned wild",
        [&] {
            // Runs before the condition is tested, so the stop that brings the second wild is
            // recorded before the wait ends on it.
            followTheSpins();
            return game->activeWilds.count() >= 2 && game->engine && game->engine->isStopped();
        },
        900);

    List<Ref<Gen10FreeSpinSymbolIndicator>> indicators;
    // Indicators are found among the game's direct children, and inactive ones are left out so
    // that the count can be held against the wild symbols.
    for (const Ref<Transform>& child : game->transform()->children()) {
        if (const auto indicator = child->sceneObject()->component<Gen10FreeSpinSymbolIndicator>();
            indicator && child->sceneObject()->isActive())
            indicators.push_back(indicator);
    }
    ASSERT_EQ(indicators.count(), game->activeWilds.count()) << "one indicator for each wild symbol";
    // Pairs by index, so the indicators must stand among the children in the order in which their
    // symbols were named.
    for (int i = 0; i < indicators.count(); ++i) {
        const std::string& wild = game->activeWilds[i];
        // Each symbol has a fixed place in the row, whatever the order of naming: M2 belongs at
        // index 1 even if it was named first.
        const Vec3 icon = game->flyTopPoints[Gen10FreeSpins::iconIndexOf(wild)]->transform()->position();
        const Vec3 at = indicators[i]->transform()->position();
        EXPECT_NEAR(at.x, icon.x, 1e-3) << wild;
        EXPECT_NEAR(at.y, icon.y, 1e-3) << wild;
        const float scale = wild == "M1-2A" ? game->SYMBOL_INDICATOR_M1_SCALE : game->SYMBOL_INDICATOR_OTHER_SCALE;
        EXPECT_NEAR(indicators[i]->transform()->localScale().x, scale, 1e-3) << wild;
        EXPECT_FALSE(indicators[i]->particleTrail->isActive());
    }
    EXPECT_FALSE(game->moonEffect->shroud->isActive());
    screenshotBothShapes("gen10_free_moon_icons");
    // The row of places for the icons stands clear of the title and of the reels, wide and square.
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
        // The frames after the resize let the layout follow the new size before any rectangle is
        // read. With y growing upwards, a place must lie above both the title and the reels, and
        // still below the top edge of the screen.
        Screen::setSize(size);
        frames(3);
        const auto title = ThemedSidebarFit::screenRectOf(game->sceneObject()->findDescendant("Title"));
        const auto reels = ThemedSidebarFit::screenRectOf(game->sceneObject()->find("Frame/Rim"));
        ASSERT_TRUE(title && reels);
        for (const Ref<SceneObject>& place : game->flyTopPoints) {
            const auto disc = ThemedSidebarFit::screenRectOf(place);
            ASSERT_TRUE(disc);
            EXPECT_GE(disc->min().y, title->max().y) << size.width << " " << place->name();
            EXPECT_LE(disc->max().y, static_cast<float>(size.height)) << size.width;
            EXPECT_GE(disc->min().y, reels->max().y) << size.width;
        }
    }
    log.take();

    // Carries on with the same counters, so the spins seen before the layout checks are included
    // in the eight. Waiting for spinning to be false as well makes sure that the eighth stop has
    // been checked.
    waitFor(
        "the last free spin's stop",
        [&] {
            followTheSpins();
            return spinNumber >= 8 && !spinning;
        },
        900);
    EXPECT_GT(keptWildLater, 0) << "a symbol named on an earlier spin landed wild on a later one";
    waitUntilIdle();
    expectCreditsAgree();
}

/// The moonlit machine with a moon in its free spins that can name only the wolf, and the wolf common on the strips,
/// so that a run of free spins shows the tall wild that the moon makes. Client and server play the same record.
class WolfMoonPlayTest : public MoonWildPlayTest {
protected:
    static constexpr const char* RECORD = "machines/gen10/machine";

    // The base class sets up first, as the server must be there to take the override. The same
    // changed record then goes to the client's resources and to the server; changing one alone
    // would let the two disagree about the outcome.
    void SetUp() override
    {
        MoonWildPlayTest::SetUp();
        DataNode record = original;
        for (DataNode& bonus : record["bonuses"].items()) {
            for (DataNode& feature : bonus["features"].items()) {
                if (feature["name"].asString() == "gen10_gifting_moon") {
                    // The list is replaced, not added to, which leaves the moon one symbol to
                    // name. The record calls it M1, while the reels and the game's wild list use
                    // M1-2A.
                    feature["symbols"] = DataNode::array();
                    feature["symbols"].push("M1");
                    feature["every"] = 1;
                }
            }
        }
        record["strips"]["counts"] = DataNode::object({{"M1", 9}});
        Resources::put(RECORD, record);
        server.overrideTables(DataNode::object({{"machines", DataNode::object({{"gen10", record}})}}));
    }

    // The first record goes back before the base class tears down, so tests that run later do not
    // load the wolf's version.
    void TearDown() override
    {
        Resources::put(RECORD, original);
        MoonWildPlayTest::TearDown();
    }

    // Read while the fixture is being constructed, before SetUp() puts the changed record under
    // the same key.
    const DataNode original = *Resources::data(RECORD);
};

TEST_F(WolfMoonPlayTest, TheTallWolfThatTheMoonNamesOnTheFirstFreeSpinLandsWildOnTheSpinsAfter)
{
    const Ref<Gen10FreeSpins> game = spinIntoFreeSpins<Gen10FreeSpins>("gen10", "gen10_gifting_moon");
    ASSERT_TRUE(game);
    const Ref<Animator> moon = game->moonEffect->moonAnimator;
    waitFor("the moon naming the wolf", [&] { return moon->isInState(Gen10MoonEffect::IDLE_M1_STATE); }, 120);
    EXPECT_EQ(game->mutationTarget, "M1-2A") << "the reels know the tall symbol by its first part";
    EXPECT_FALSE(game->engine->isStopped()) << "the reels spin on under the moon";
    screenshotBothShapes("gen10_free_moon_m1");

    // The reels are already turning here and spinning starts as false, so the first poll counts
    // the spin in progress as number 1. Zero in the other two counters can then stand for not yet.
    int spinNumber = 0;
    int namedOn = 0;
    int landedWildOn = 0;
    bool spinning = false;
    waitFor(
        "the last free spin's stop",
        [&] {
            // Without a game or an engine there is nothing left to follow, so the wait ends and
            // the counters so far are judged below.
            if (!game || !game->engine)
                return true;
            const bool stopped = game->engine->isStopped();
            if (!stopped && !spinning) {
                spinning = true;
                ++spinNumber;
            }
            // Lets only the first poll after a stop through, so the checks that follow run once
            // for each spin.
            if (!stopped || !spinning)
                return false;
            spinning = false;
            if (!namedOn && game->activeWilds.contains("M1-2A"))
                namedOn = spinNumber;
            bool inView = false;
            for (const Shared<SlotReel>& reel : game->engine->getReelArray()) {
                for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
                    if (symbol->name != "M1-2A" || !symbol->animator())
                        continue;
                    inView = true;
                    EXPECT_TRUE(symbol->isWildShowing()) << "spin " << spinNumber;
                    const Ref<SceneObject> column = symbol->animator()->sceneObject()->findDescendant("Column");
                    EXPECT_TRUE(column && column->isActive()) << "the tall wild's own art, spin " << spinNumber;
                }
            }
            // Keeps the first spin after the naming one that shows the tall symbol: named on 1 and
            // in view on 1, 3 and 5 gives 3. The naming spin itself does not count, since its wild
            // look says nothing about lasting.
            if (inView && namedOn && spinNumber > namedOn && !landedWildOn) {
                landedWildOn = spinNumber;
                screenshotBothShapes("gen10_free_tall_wild");
            }
            return spinNumber >= 8;
        },
        900);
    EXPECT_EQ(namedOn, 1);
    EXPECT_GT(landedWildOn, namedOn) << "the wolf landed wild on a spin after the one that named it";
    // The moon has only the wolf to name, and the list must hold it a single time, so naming it
    // again may not add a second entry.
    EXPECT_EQ(game->activeWilds, List<std::string>{"M1-2A"});
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
