#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/summary/BonusSummary.h"
#include "core/data/PlayerResource.h"
#include "features/levelup/LevelUpDialog.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/text/RichText.h"
#include "server/actions/PlayerAction.h"
#include "slots/display/BigWinEffect.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

#include <optional>

namespace casino {

namespace {

/// A bonus big enough for a big win, played at a raised bet: the summary names the bonus's win, and the big win that
/// follows it in the base game names the spin's whole win, which is what the spin paid. Free spins are steered to a
/// big win, since what they add up to is the sum of many spins; each kind of free-spins game ends its own way.
struct BigBonus {
    const char* machine;
    const char* bonus;
    bool isSteeredBig = false;
    /// Played by a player of level 199 at the highest bet, a bet many times the smallest.
    bool isAtTheHighestBet = false;
};

/// What one bonus spin paid and what its summary and big win named.
struct BonusSpin {
    int64_t bet = 0;
    int64_t paid = 0;
    std::optional<std::string> summarised;
    std::optional<int64_t> celebrated;
};

class BonusBigWinPlayTest : public MachineVisitTest, public ::testing::WithParamInterface<BigBonus> {
public:
    BonusSpin playBonus(const BigBonus& given)
    {
        enter(given.machine);
        if (given.isAtTheHighestBet) {
            LevelUpDialog::isDevLevelUp = true;
            PlayerAction::addLevels(198);
            seconds(3);
            closeDialogs();
            tap("Bar/Max Bet");
        } else {
            for (int raise = 0; raise < 2; ++raise)
                tap("Bet Up");
        }
        BonusSpin spin;
        const std::string shot = std::string(given.machine) + "_" + given.bonus + (given.isSteeredBig ? "_big" : "")
            + (given.isAtTheHighestBet ? "_top" : "");
        int framesOfBigWin = 0;
        afterEachFrame = [&] {
            for (const Ref<SceneObject>& top : Scenes::roots()) {
                for (const Ref<BonusSummary>& summary : top->componentsInChildren<BonusSummary>()) {
                    if (summary->finalWinAmount && !summary->finalWinAmount->plainText().empty())
                        spin.summarised = summary->finalWinAmount->plainText();
                }
            }
            if (const Ref<SlotBaseGame> game = SlotBaseGame::instance(); game && game->bigWinEffect) {
                // Once it has come in, as the player sees it.
                if (++framesOfBigWin == 90)
                    screenshot("bigwin_" + shot + ".png");
                spin.celebrated = game->bigWinEffect->payout;
            }
        };
        const int64_t before = SlotsPlayer::instance()->credits->amount;
        spin.bet = SpinPanel::betAmount();
        server.force(given.machine, given.bonus);
        if (given.isSteeredBig)
            server.force(given.machine, "big_win");
        tap("Go/Spin");
        waitUntilIdle();
        afterEachFrame = {};
        screenshot("after_" + shot + ".png");
        expectCreditsAgree();
        spin.paid = SlotsPlayer::instance()->credits->amount - before + spin.bet;
        return spin;
    }
};

TEST_P(BonusBigWinPlayTest, TheBigWinAfterABonusNamesWhatTheSpinPaid)
{
    const BonusSpin spin = playBonus(GetParam());

    ASSERT_TRUE(spin.celebrated) << "the bonus paid " << spin.paid << " at a bet of " << spin.bet
                                 << " and no big win followed";
    EXPECT_EQ(*spin.celebrated, spin.paid) << "the big win names another figure than the spin paid";
    ASSERT_TRUE(spin.summarised) << "no summary named the bonus's win";
    int64_t shown = 0;
    for (const char digit : *spin.summarised) {
        if (digit >= '0' && digit <= '9')
            shown = shown * 10 + (digit - '0');
    }
    EXPECT_GT(shown, 0) << *spin.summarised;
    EXPECT_LE(shown, spin.paid) << "the summary names more than the spin paid: " << *spin.summarised;
}

// The threshold is a number of bets that the spin's whole win, the bonus's with the lines', must reach: Savanna
// Splash's free spins that come to a little under it end on their summary alone.
TEST_F(BonusBigWinPlayTest, FreeSpinsThatPayUnderTheThresholdInAllEndWithoutABigWin)
{
    const BonusSpin spin = playBonus({"ani04", "free_spins"});

    ASSERT_LT(spin.paid, Glb::BIG_WIN_THRESHOLD * spin.bet) << "these free spins no longer pay under the threshold";
    ASSERT_GT(spin.paid, (Glb::BIG_WIN_THRESHOLD - 1) * spin.bet) << "these free spins no longer come near it";
    EXPECT_FALSE(spin.celebrated) << "a big win of " << *spin.celebrated << " after " << spin.paid;
    EXPECT_TRUE(spin.summarised);
}

INSTANTIATE_TEST_SUITE_P(Kits, BonusBigWinPlayTest,
    ::testing::Values(BigBonus{"million01", "wheel"}, BigBonus{"ani04", "ani04_challenge"},
        BigBonus{"ani04", "free_spins", true}, BigBonus{"ani03", "free_spins", true},
        BigBonus{"gen09", "gen09_freespin", true}, BigBonus{"dead01", "free_spins", true},
        BigBonus{"bbh01", "free_spins", true}, BigBonus{"bride01", "free_spins", true},
        BigBonus{"ted01", "ted01_karaoke_freespin", true}, BigBonus{"ted01", "ted01_karaoke_freespin", true, true}),
    [](const auto& info) {
        return std::string(info.param.machine) + "_" + info.param.bonus + (info.param.isAtTheHighestBet ? "_top" : "");
    });

} // namespace

} // namespace casino
