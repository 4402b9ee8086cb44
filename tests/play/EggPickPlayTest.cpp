/*
 * Plays the ee03 free spins from their opening egg pick to the spins themselves. The forced bonus
 * decides the hero, so whichever egg is tapped shows that one, and the eggs left over open on the
 * remaining heroes at a steady pace. The second test needs the pick only to reach a stopped spin;
 * it then puts made-up wins into the game's subOutcomes and checks which symbols
 * winningLineSymbols gathers from them.
 */
#include "bonus/BonusGameManager.h"
#include "core/json/JSON.h"
#include "games/ee03/ee03FreeSpins.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/PayTable.h"
#include "slots/data/Payline.h"
#include "slots/data/PaylineSet.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/support/MachineVisitTest.h"

#include <map>

namespace casino {
namespace {

// Half strength in each colour but fully opaque: the tint expected on the pictures of the eggs
// that were not picked.
const Color greyedOut{0.5f, 0.5f, 0.5f, 1};

/// The dragon egg machine's free spins, which open with a pick of eggs that hatches the hero the bonus names.
class EggPickPlayTest : public MachineVisitTest {
public:
    static Held<ee03FreeSpins> game() { return FreeSpinGame::instance().as<ee03FreeSpins>(); }

    // Waits for both the game's setup and the first egg, since the tests read the game's fields as
    // soon as this returns. The eggs may still refuse a tap at that point.
    void openPick(const std::string& bonus)
    {
        enter("ee03");
        server.force("ee03", bonus);
        tap("Go/Spin");
        waitFor("the pick", [] { return game() && game()->didInit && isShown("Pick/Egg0"); });
    }

    // Gives an empty name when the reveal has no picture, so that a comparison fails with a
    // message and the test goes on.
    static std::string pictureOf(const std::string& reveal)
    {
        const Ref<SceneObject> picture = find("Pick/" + reveal + "/Picture");
        return picture ? picture->component<Sprite>()->spriteName() : "";
    }
};

TEST_F(EggPickPlayTest, ThePickedEggHatchesTheNamedHeroAndTheOthersTheRestInOrderASecondApart)
{
    openPick("ee03_gifting_M2");
    // The heroes are counted from zero, so M2 has index 1.
    EXPECT_EQ(game()->revealSpriteIndex, 1);
    EXPECT_EQ(game()->spriteNames.count(), 4);
    // Too early: the eggs take no pick for their first half second.
    tap("Pick/Egg1");
    frames(2);
    EXPECT_TRUE(isShown("Pick/Egg1"));
    EXPECT_TRUE(game()->inputEnabled == false);
    seconds(1);
    screenshotBothShapes("ee03_egg_pick");

    // The star goes by the hero's index, 1, and not by the egg's, 2. It is held here because
    // revealStars is empty once the eggs are open.
    const Ref<Sprite> star = game()->revealStars[1];
    const Vec3 starScale = star->transform()->localScale();
    tap("Pick/Egg2");
    // One frame apart, so the second tap comes while the first egg is still hatching.
    frames(1);
    tap("Pick/Egg3");
    waitFor("the hatched egg", [] { return isShown("Pick/Reveal2"); });
    EXPECT_FALSE(isShown("Pick/Egg2"));
    EXPECT_TRUE(isShown("Pick/Egg3")) << "a second pick is ignored";
    EXPECT_FALSE(isShown("Pick/Heading"));
    EXPECT_EQ(pictureOf("Reveal2"), "EE03_M2_Ice");
    EXPECT_EQ(star->transform()->parent(), find("Pick/Reveal2")->transform());
    EXPECT_EQ(star->transform()->localPosition(), Vec3(0, ee03FreeSpins::STAR_Y_OFFSET, 0));
    EXPECT_EQ(star->transform()->localScale(), starScale);
    EXPECT_TRUE(isShown("Pick/Reveal2/Text"));

    // The others open on the heroes not won, in the order M1, M3, M4, one a second.
    const std::pair<const char*, const char*> others[] = {
        {"Reveal0", "EE03_M1_Fire"}, {"Reveal1", "EE03_M3_Guy"}, {"Reveal3", "EE03_M4_Girl"}};
    // The hatched egg holds for 0.6 s before the first of them.
    double previous = clock.elapsedSeconds() + 0.6;
    // If the hatched egg is seen at 10.0 s, previous starts at 10.6 and the reveals are due near
    // 11.6, 12.6 and 13.6. Each is timed from the one before as it was seen, so small delays do
    // not add up.
    for (const auto& [reveal, picture] : others) {
        waitFor(reveal, [&] { return isShown(std::string("Pick/") + reveal); });
        EXPECT_NEAR(clock.elapsedSeconds() - previous, 1.0, 0.05) << reveal;
        previous = clock.elapsedSeconds();
        EXPECT_EQ(pictureOf(reveal), picture);
        EXPECT_EQ(find(std::string("Pick/") + reveal + "/Picture")->component<Sprite>()->color(), greyedOut);
        EXPECT_FALSE(isShown(std::string("Pick/") + reveal + "/Text")) << "an egg not picked shows no text";
    }
    EXPECT_EQ(game()->revealStars.count(), 0);
    screenshotBothShapes("ee03_egg_pick_revealed");

    waitFor("the spins", [] { return !game()->inPickMeStage; });
    EXPECT_NEAR(clock.elapsedSeconds() - previous, 1.0, 0.1) << "a second after the last reveal";
    EXPECT_FALSE(isShown("Pick"));
    // Gives the banner's animator time to enter its state, which must be the one for M2, the hero
    // that hatched.
    frames(2);
    EXPECT_TRUE(game()->banner->component<Animator>()->isInState("ee03_DragonsBounty_FreeSpins_BannerM2Animation"));
    seconds(1);
    screenshotBothShapes("ee03_egg_pick_spins");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(EggPickPlayTest, OnlyTheSymbolsOfWinningLinesAreLookedAtEachOnce)
{
    openPick("ee03_gifting_M1");
    seconds(1);
    tap("Pick/Egg0");
    waitFor("the first stop", [] { return !game()->inPickMeStage && game()->outcome && game()->engine->isStopped(); });
    // Called directly, so that the pay table read below is set up for this outcome whatever the
    // spin won.
    game()->outcomeDisplayController->setupPaytable(game()->outcome);

    // Two winning lines of three that share their first three cells, and a scatter win, against what the reels show.
    const Shared<PayTable> payTable = game()->outcomeDisplayController->payTable;
    ASSERT_TRUE(payTable);
    int threeOfAKind = 0;
    for (const auto& [id, win] : payTable->lineWins) {
        if (win.symbolMatchCount == 3)
            threeOfAKind = id;
    }
    std::map<List<int>, List<std::string>> linesByStart;
    // Groups the paylines by their rows on the first three reels. Lines with rows 1,1,1,0,0 and
    // 1,1,1,2,2 would both be filed under 1,1,1, and a win of three on either covers the same
    // cells.
    for (const auto& [name, number] : PaylineSet::find(game()->engine->getPayLineSet())->payLines) {
        if (const Shared<Payline> line = Payline::find(name))
            linesByStart[{line->positions[0], line->positions[1], line->positions[2]}].push_back(name);
    }
    List<std::string> bottomLines;
    List<int> rows;
    // Any start shared by two lines would do; the loop runs on, so the last one in the map's order
    // is kept.
    for (const auto& [start, names] : linesByStart) {
        if (names.count() >= 2) {
            bottomLines = names;
            rows = start;
        }
    }
    ASSERT_GE(bottomLines.count(), 2);
    // Builds a line win from the same kind of JSON that a spin's outcome is read from, with the
    // payline given by name.
    const auto lineWin = [&](const std::string& line) {
        return makeShared<SlotOutcome>(JSON::parse(R"({"outcome_type": "line", "win_id": )"
            + std::to_string(threeOfAKind) + R"(, "pay_line": ")" + line + "\"}"));
    };
    const auto scatter = makeShared<SlotOutcome>(JSON::parse(R"({"outcome_type": "symbol_trigger", "win_id": 1})"));

    game()->subOutcomes = {scatter};
    EXPECT_TRUE(game()->winningLineSymbols().empty()) << "a scatter win has no line";

    // The scatter stands between the line wins, so it must be passed over without ending the
    // search. Two lines of three make six cells, of which three are distinct.
    game()->subOutcomes = {lineWin(bottomLines[0]), scatter, lineWin(bottomLines[1])};
    const List<Shared<SlotSymbol>> met = game()->winningLineSymbols();
    ASSERT_EQ(met.count(), 3) << "each cell once, however many lines run through it";
    // The symbols must come in reel order, with the payline's rows counted from the bottom of the
    // reel.
    for (int reel = 0; reel < 3; ++reel)
        EXPECT_EQ(met[reel], ReelHelpers::symbolFromBottom(game(), reel, rows[reel])) << reel;
    // Takes the made-up wins out again before the game plays on.
    game()->subOutcomes = {};
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
