/*
 * Plays the dead01 machine through its cyclone reshuffle and its hand-pick free spins, and checks
 * what the reels show, which sounds play, which spins are sent and that the credits agree
 * afterwards. A reshuffle is set off either by a debug key, which sends fixed stops, or by a
 * forced server outcome, and both helpers return with the cyclone still up. The tests can
 * therefore read the outcome and sound counts before the deal is over, and only then wait for the
 * machine to be idle.
 */
#include "bonus/BonusSpinPanel.h"
#include "core/data/Data.h"
#include "devtools/DevGUI.h"
#include "games/dead01/Dead01.h"
#include "games/dead01/Dead01FreeSpins.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/input/KeyCode.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/text/RichText.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The haunted machine: a cyclone reshuffle in its base game, and free spins opened by a pick of hands.
class CyclonePlayTest : public MachineVisitTest {
public:
    static Held<Dead01> game() { return SlotBaseGame::instance().as<Dead01>(); }
    // The waits that can run before the free spins open or after they end test this result before
    // using it.
    static Held<Dead01FreeSpins> freeSpins() { return FreeSpinGame::instance().as<Dead01FreeSpins>(); }
    // Counts the key's sound in the whole list of played sounds, so one reading says nothing about
    // a given moment: callers keep an earlier reading and compare.
    static int timesPlayed(const char* key)
    {
        return static_cast<int>(std::ranges::count(Sounds::instance().played(), Audio::soundMap(key)));
    }

    /// Forces a reshuffle with a tester's key and waits until the cyclone is up.
    void forceReshuffle(KeyCode key)
    {
        waitFor("the machine", isMachineIdle);
        // Debug mode is on for the key press alone, so the reshuffle that follows runs with it
        // off.
        Data::debugMode = true;
        pressKey(key);
        Data::debugMode = false;
        waitFor("the cyclone", [] { return game()->vortex->isActiveSelf(); });
    }

    /// Forces the cyclone wherever the reels stop, and waits until it is up.
    void forceCyclone()
    {
        waitFor("the machine", isMachineIdle);
        server.force("dead01", "dead01_cyclone");
        tap("Go/Spin");
        waitFor("the cyclone", [] { return game()->vortex->isActiveSelf(); });
    }

    /// The cells of the arrangement, rows from the top, that the cyclone turns wild.
    static List<std::pair<int, int>> wildBoundCells()
    {
        List<std::pair<int, int>> cells;
        const List<SymbolMatrix> matrices = game()->outcome->getReevaluatedSymbolMatrix();
        // The reevaluations are searched only when the outcome has no matrix of its own; otherwise
        // the list comes back empty.
        if (matrices.empty()) {
            for (const Shared<SlotOutcome>& reevaluation : game()->outcome->getReevaluationsAsSlotOutcomes()) {
                for (const SymbolMatrix& matrix : reevaluation->getReevaluatedSymbolMatrix()) {
                    for (int reel = 0; reel < matrix.count(); ++reel) {
                        for (int row = 0; row < matrix[reel].count(); ++row) {
                            // The matrix holds a reel's rows from the bottom, while the cells
                            // count from the top, so the row is flipped: in a reel of three, row 0
                            // becomes 2 and row 2 becomes 0.
                            if (matrix[reel][row].ends_with("-TW"))
                                cells.push_back({reel, matrix[reel].count() - 1 - row});
                        }
                    }
                }
            }
        }
        return cells;
    }
};

TEST_F(CyclonePlayTest, KeysOneAndTwoInDebugModeForceBothReshufflesAndCloseThePanel)
{
    enter("dead01");
    // The two stop lists differ only on the middle reel, 3 against 4.
    const std::pair<KeyCode, List<int>> keys[] = {
        {KeyCode::Alpha1, {1, 2, 3, 2, 1}}, {KeyCode::Alpha2, {1, 2, 4, 2, 1}}};
    for (const auto& [key, stops] : keys) {
        SCOPED_TRACE(static_cast<int>(key));
        forceReshuffle(key);
        const List<DataNode> spins = actionsOfType("slots_spin15");
        ASSERT_FALSE(spins.empty());
        EXPECT_EQ(spins.back()["tier_id"].asInt(), Dead01::FORCED_TIER);
        List<int> sent;
        for (const DataNode& stop : spins.back()["slot_stops"].items())
            sent.push_back(stop.asInt());
        EXPECT_EQ(sent, stops);
        EXPECT_FALSE(DevGUI::isActive());
        // The first key's stops show a line win, rolled up before the deal; the second's none, so the deal comes at
        // once.
        EXPECT_EQ(game()->outcome->hasSubOutcomes(), key == KeyCode::Alpha1);
        if (key == KeyCode::Alpha1) {
            seconds(3.2);
            screenshot("cyclone_whirl.png");
        }
        waitUntilIdle();
        EXPECT_FALSE(game()->vortex->isActiveSelf());
        EXPECT_EQ(game()->symbolsToLand, 0);
        expectCreditsAgree();
    }

    // Taken after the forced spins above, so an equal count at the end shows that neither key
    // press sent another.
    const int before = actionsOfType("slots_spin15").count();
    for (const KeyCode key : {KeyCode::Alpha1, KeyCode::Alpha2}) {
        pressKey(key);
        frames(2);
        EXPECT_TRUE(isMachineIdle()) << "outside debug mode the keys force nothing";
    }
    EXPECT_EQ(actionsOfType("slots_spin15").count(), before);
}

TEST_F(CyclonePlayTest, AWinBeforeTheDealIsKeptWhenTheDealWinsNothing)
{
    enter("dead01");
    bool sawLosingDeal = false;
    // The key fixes the stops but not what the deal wins, so the reshuffle is repeated, at most 12
    // times, until one deal has no win.
    for (int attempt = 0; attempt < 12 && !sawLosingDeal; ++attempt) {
        forceReshuffle(KeyCode::Alpha1);
        // The stops must win by themselves, or there would be no earlier win for an empty deal to
        // take back.
        ASSERT_TRUE(game()->outcome->hasSubOutcomes());
        const List<Shared<SlotOutcome>> deals = game()->outcome->getReevaluationsAsSlotOutcomes();
        ASSERT_EQ(deals.count(), 1);
        sawLosingDeal = !deals[0]->hasSubOutcomes();
        waitUntilIdle();
        // The landed win was paid at its own rollup; a deal of nothing must neither count down nor take it back.
        expectCreditsAgree();
    }
    EXPECT_TRUE(sawLosingDeal) << "no deal came out empty";
}

TEST_F(CyclonePlayTest, WildBoundSymbolsLandFirstAndShowTheirTurnBeforeTheWild)
{
    enter("dead01");
    int turned = 0;
    bool hasShownTurn = false;
    // A cyclone may deal no wild-bound symbol: the cells are then empty, the count stays 0 and
    // another cyclone is forced, eight at most.
    for (int attempt = 0; attempt < 8 && turned == 0; ++attempt) {
        forceCyclone();
        const List<std::pair<int, int>> cells = wildBoundCells();
        // Only landing sounds beyond this reading belong to the current cyclone.
        const int thuds = timesPlayed(Dead01::SYMBOLS_LAND_SOUND);
        List<std::string> seen(cells.count());
        bool wasAnyWildLateToLand = false;
        (void)runUntil(
            [&] {
                // Builds a history for each cell, adding a name only when it differs from the last
                // one: a cell seen as M1, TW, TW, WD ends as "M1;TW;WD;".
                for (int index = 0; index < cells.count(); ++index) {
                    const auto shown = game()->engine->getVisibleSymbolsAt(cells[index].first);
                    const std::string& name = shown[cells[index].second]->name;
                    std::string& names = seen[index];
                    if (!names.ends_with(name + ";"))
                        names += name + ";";
                    if (name == "TW" && !hasShownTurn) {
                        hasShownTurn = true;
                        screenshot("cyclone_wild_turning.png");
                    }
                    // Once set, this stays set. It trips when a landing sound has been heard while
                    // a wild-bound cell still shows another name and has never shown TW.
                    wasAnyWildLateToLand = wasAnyWildLateToLand
                        || (name != "TW" && name != "WD" && timesPlayed(Dead01::SYMBOLS_LAND_SOUND) > thuds
                            && names.find("TW;") == std::string::npos);
                }
                // The cyclone was up before this wait began, so a hidden vortex here means that it
                // has gone, not that it has yet to come.
                return game()->symbolsToLand == 0 && !game()->vortex->isActiveSelf() && isMachineIdle();
            },
            60);
        EXPECT_FALSE(wasAnyWildLateToLand) << "every wild-bound symbol lands before the others";
        for (int index = 0; index < cells.count(); ++index) {
            const std::string& names = seen[index];
            // The first TW is compared with the last WD: in "M1;TW;WD;" they are found at 3 and 6,
            // so the turn came before the wild.
            const size_t tw = names.find("TW;");
            const size_t wd = names.rfind("WD;");
            EXPECT_NE(tw, std::string::npos) << names;
            EXPECT_NE(wd, std::string::npos) << names;
            EXPECT_LT(tw, wd) << names;
            turned += tw != std::string::npos && wd != std::string::npos;
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_GT(turned, 0) << "no reshuffle dealt a wild-bound symbol";
}

TEST_F(CyclonePlayTest, TheWitchLaughsOnEverySixthSpin)
{
    enter("dead01");
    const int spinsBefore = game()->skullAnimationCount;
    List<int> laughs;
    // Twelve counts in a row hold exactly two multiples of six wherever they start: from 4, the
    // spins count 5 to 16 and the laughs fall on 6 and 12.
    for (int count = 1; count <= 12; ++count) {
        const int before = timesPlayed(Dead01::WITCH_LAUGH_SOUND);
        spin();
        if (timesPlayed(Dead01::WITCH_LAUGH_SOUND) > before)
            laughs.push_back(spinsBefore + count);
    }
    EXPECT_EQ(game()->skullAnimationCount, spinsBefore + 12);
    for (const int count : laughs)
        EXPECT_EQ(count % 6, 0) << count;
    EXPECT_EQ(laughs.count(), 2);
}

TEST_F(CyclonePlayTest, ACellThatCannotLandStillCountsAsLandedAndTheReshuffleEnds)
{
    enter("dead01");
    // The arrangement of what the reels show, bottom row first, with names the cyclone never held.
    SymbolMatrix arrangement;
    for (int reel = 0; reel < 5; ++reel) {
        List<std::string> names;
        for (const Shared<SlotSymbol>& symbol : game()->engine->getVisibleSymbolsBottomUpAt(reel))
            names.push_back(symbol->name);
        arrangement.push_back(names);
    }
    // One plain cell and one with the wild-bound suffix get unknown names, so both kinds are tried
    // while the other cells keep names that the reels really showed.
    arrangement[1][0] = "ZZ";
    arrangement[3][2] = "ZZ-TW";
    expectError("Didn't have the symbol ZZ skipping...");
    // Started directly rather than by a spin, so the arrangement dealt is the one built above.
    const Shared<RuxoCoroutine> reshuffle = game()->StartCoroutine(game()->startReshuffle(arrangement));
    waitFor("the reshuffle to end", [&] { return reshuffle->isFinished(); }, 30);
    // An unknown symbol that was skipped without being counted as landed would leave this above
    // zero.
    EXPECT_EQ(game()->symbolsToLand, 0);
    EXPECT_FALSE(game()->vortex->isActiveSelf());
    // The comparison is exact: two cells have unknown names, yet the log holds this single line
    // and nothing else.
    EXPECT_EQ(log.take(), "Didn't have the symbol ZZ skipping...\n");
    spinALoss("dead01");
    expectCreditsAgree();
}

TEST_F(CyclonePlayTest, TheFreeSpinsAreUncountedUntilAHandIsPickedThenTheHandCrossesBothWays)
{
    enter("dead01");
    server.force("dead01", "free_spins");
    tap("Go/Spin");
    waitFor(
        "the hands", [] { return freeSpins() && freeSpins()->shroud->isActiveSelf() && isShown("Pick/Holder1/Hand"); });
    seconds(1.2);
    EXPECT_EQ(BonusSpinPanel::instance()->spinCountLabel->text(), "-");
    EXPECT_TRUE(freeSpins()->middleWild->sceneObject()->isActiveSelf());
    screenshot("hand_pick.png");

    const int picks = timesPlayed(Dead01FreeSpins::PICKEM_CLICKED);
    tap("Pick/Holder1/Hand");
    frames(1);
    EXPECT_EQ(timesPlayed(Dead01FreeSpins::PICKEM_CLICKED), picks + 1);
    EXPECT_FALSE(isShown("Pick/Holder1/Hand")) << "the picked hand hides at once";
    // The label is read only after endless mode clears, since until the pick takes effect it shows
    // a dash in place of a number.
    waitFor("the count", [] { return !freeSpins()->endlessMode; });
    EXPECT_NE(BonusSpinPanel::instance()->spinCountLabel->text(), "-");

    // Each flight starts where the one before ended.
    List<float> starts;
    for (int flight = 0; flight < 3; ++flight) {
        // A flight may be announced by either sound, so their sum is watched: it grows whichever
        // one plays.
        const int sounds = timesPlayed(Dead01FreeSpins::HAND_STARTS) + timesPlayed(Dead01FreeSpins::TW_SOUND);
        waitFor("the hand", [&] {
            return timesPlayed(Dead01FreeSpins::HAND_STARTS) + timesPlayed(Dead01FreeSpins::TW_SOUND) > sounds;
        });
        frames(2);
        // Read just after the start, while the hand is still near the side it sets out from, so
        // the sign of x gives the direction: negative for the left, positive for the right.
        starts.push_back(freeSpins()->hand->transform()->position().x);
        if (flight == 0) {
            seconds(0.4);
            screenshot("hand_flight.png");
        }
        // The null check comes first because the free spins may already be over, in which case
        // there is no last point to read.
        waitFor("the flight's end", [] { return !freeSpins() || isMachineIdle() || freeSpins()->lastPoint >= 0; });
        seconds(3);
    }
    ASSERT_EQ(starts.count(), 3);
    EXPECT_LT(starts[0], 0) << "left to right first";
    EXPECT_GT(starts[1], 0) << "then right to left";
    EXPECT_LT(starts[2], 0);
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
