#include "app/player/SlotsPlayer.h"
#include "bonus/summary/BonusSummary.h"
#include "core/data/PlayerResource.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/text/RichText.h"
#include "slots/display/BigWinEffect.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

#include <optional>

namespace casino {

namespace {

/// A wheel and a pick bonus big enough for a big win, played at a raised bet: the summary names the bonus's win, and
/// the big win that follows it in the base game names the spin's whole win, which is what the spin paid.
struct BigBonus {
    const char* machine;
    const char* bonus;
};

class BonusBigWinPlayTest : public MachineVisitTest, public ::testing::WithParamInterface<BigBonus> {};

TEST_P(BonusBigWinPlayTest, TheBigWinAfterABonusNamesWhatTheSpinPaid)
{
    const BigBonus& given = GetParam();
    enter(given.machine);
    for (int raise = 0; raise < 2; ++raise)
        tap("Bet Up");
    std::optional<std::string> summarised;
    std::optional<int64_t> celebrated;
    afterEachFrame = [&] {
        for (const Ref<SceneObject>& top : Scenes::roots()) {
            for (const Ref<BonusSummary>& summary : top->componentsInChildren<BonusSummary>()) {
                if (summary->finalWinAmount && !summary->finalWinAmount->plainText().empty())
                    summarised = summary->finalWinAmount->plainText();
            }
        }
        if (const Ref<SlotBaseGame> game = SlotBaseGame::instance(); game && game->bigWinEffect)
            celebrated = game->bigWinEffect->payout;
    };
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    const int64_t bet = SpinPanel::betAmount();
    server.force(given.machine, given.bonus);
    tap("Go/Spin");
    waitUntilIdle();
    afterEachFrame = {};
    expectCreditsAgree();
    const int64_t paid = SlotsPlayer::instance()->credits->amount - before + bet;

    ASSERT_TRUE(celebrated) << "the bonus paid " << paid << " at a bet of " << bet << " and no big win followed";
    EXPECT_EQ(*celebrated, paid) << "the big win names another figure than the spin paid";
    ASSERT_TRUE(summarised) << "no summary named the bonus's win";
    int64_t shown = 0;
    for (const char digit : *summarised) {
        if (digit >= '0' && digit <= '9')
            shown = shown * 10 + (digit - '0');
    }
    EXPECT_GT(shown, 0) << *summarised;
    EXPECT_LE(shown, paid) << "the summary names more than the spin paid: " << *summarised;
}

INSTANTIATE_TEST_SUITE_P(Kits, BonusBigWinPlayTest,
    ::testing::Values(BigBonus{"million01", "wheel"}, BigBonus{"ani04", "ani04_challenge"}),
    [](const auto& info) { return std::string(info.param.machine) + "_" + info.param.bonus; });

} // namespace

} // namespace casino
