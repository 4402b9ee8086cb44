#include "core/data/Data.h"
#include "games/moon01/Moon01.h"
#include "games/moon01/Moon01FreeSpins.h"
#include "platform/input/KeyCode.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/sound/Sounds.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/variants/ThreeReelBonusGame.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// A machine whose bonus symbols on reels 1, 3 and 5 greet a bonus, and the voices for its two kinds of bonus.
struct BonusVoices {
    std::string key;
    std::string freeSpins;
    std::string other;
};

void PrintTo(const BonusVoices& voices, std::ostream* out)
{
    *out << voices.key;
}

class ThreeReelBonusPlayTest : public MachineVisitTest, public testing::WithParamInterface<BonusVoices> {
public:
    static Held<ThreeReelBonusGame> game() { return SlotBaseGame::instance().as<ThreeReelBonusGame>(); }
    static int timesHeard(const std::string& name) { return std::ranges::count(Sounds::instance().played(), name); }

    /// Bonus symbols in view on the reels of these ids.
    static int bonusSymbolsOn(std::initializer_list<int> reelIDs)
    {
        int count = 0;
        for (const Shared<SlotReel>& reel : game()->engine->getReelArray()) {
            if (std::ranges::find(reelIDs, reel->reelID) == reelIDs.end())
                continue;
            count += std::ranges::count_if(
                reel->visibleSymbols, [](const Shared<SlotSymbol>& symbol) { return symbol->isBonusSymbol(); });
        }
        return count;
    }

    void TearDown() override
    {
        Data::debugMode = false;
        MachineVisitTest::TearDown();
    }
};

TEST_P(ThreeReelBonusPlayTest, EachKindOfBonusHasItsVoiceAndAnimatesTheBonusSymbolsOfTheOddReels)
{
    const BonusVoices& voices = GetParam();
    enter(voices.key);
    Data::debugMode = true;
    pressKey(KeyCode::G);
    waitFor("the bonus symbols", [] { return game()->numStartedBonusSymbolAnims > 0; });
    EXPECT_EQ(game()->numStartedBonusSymbolAnims, bonusSymbolsOn({1, 3, 5}));
    EXPECT_EQ(timesHeard(voices.freeSpins), 1);
    EXPECT_EQ(timesHeard(voices.other), 0);
    waitUntilIdle();
    expectCreditsAgree();

    pressKey(KeyCode::C);
    waitFor("the other bonus", [&] { return timesHeard(voices.other) == 1; });
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_P(ThreeReelBonusPlayTest, AReelThatAnimatesNoBonusSymbolHoldsNothing)
{
    enter(GetParam().key);
    // The reels the machine opens on do not animate a bonus symbol on each of the three reels: a reel that animates
    // none must not hold the routine for ever.
    const Shared<RuxoCoroutine> routine = game()->StartCoroutine(game()->playBNAnimation());
    ASSERT_LT(game()->numStartedBonusSymbolAnims, 3);
    waitFor("the symbols", [] { return game()->numFinishedBonusSymbolAnims >= game()->numStartedBonusSymbolAnims; });
    seconds(0.65);
    EXPECT_FALSE(routine->isFinished());
    seconds(0.1);
    EXPECT_TRUE(routine->isFinished());
}

/// The bakery's bonus symbols greet its free spins the same way, and its free spins end with their summary voice.
class BakeryBonusPlayTest : public ThreeReelBonusPlayTest {};

TEST_F(BakeryBonusPlayTest, FreeSpinsAreGreetedByTheirOwnSoundAndTheOddReelsBonusSymbolsAndEndWithTheSummary)
{
    enter("moon01");
    ASSERT_TRUE(SlotBaseGame::instance().as<Moon01>());
    Data::debugMode = true;
    pressKey(KeyCode::G);
    waitFor("the bonus symbols", [] { return game()->numStartedBonusSymbolAnims > 0; });
    EXPECT_EQ(game()->numStartedBonusSymbolAnims, bonusSymbolsOn({1, 3, 5}));
    EXPECT_EQ(timesHeard(Moon01::FREESPIN_SOUND), 1);
    EXPECT_EQ(timesHeard(Moon01::PICKEM_SOUND), 0);
    waitUntilIdle();
    EXPECT_EQ(timesHeard(Moon01FreeSpins::BONUS_SUMMARY_VO_SOUND_KEY), 1);
    expectCreditsAgree();
}

INSTANTIATE_TEST_SUITE_P(Machines, ThreeReelBonusPlayTest,
    testing::Values(BonusVoices{"nitwicks01", "BonusInit3FreespinNitwicks", "BonusInit3PickNitwicks"},
        BonusVoices{"rhw01", "BonusInit3FreespinRedezer", "BonusInit3PhonePickRedezer"}),
    [](const testing::TestParamInfo<BonusVoices>& info) { return info.param.key; });

} // namespace
} // namespace casino
