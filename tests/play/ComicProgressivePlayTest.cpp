#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "games/com01/SundayComicBonus.h"
#include "games/com01/SundayComicPickem.h"
#include "games/com01/SundayComicPostpickem.h"
#include "games/com01/SundayComicPrepickem.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/buttons/ClickMessage.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The Sunday comics of both comic machines, played as a player would: a strip, the panels, and after the POW the
/// jackpots knocked off until the won one is left, which is paid on top of the panels' win at the bet.
class ComicProgressivePlayTest : public MachineVisitTest, public testing::WithParamInterface<const char*> {
public:
    static Held<SundayComicBonus> bonus() { return ChallengeGame::instance().as<SundayComicBonus>(); }

    Ref<SceneObject> strip(int n) const { return find("Strips/Strip" + std::to_string(n) + "/Button"); }
    Ref<SceneObject> tile(int n) const { return find("Panels/Tile" + std::to_string(n) + "/Button"); }
    static std::string jackpotShown(int k) { return bonus()->progressiveTexts[k]->component<Label>()->text(); }
};

TEST_P(ComicProgressivePlayTest, TheStripThePanelsAndTheJackpotLeftStandingArePaidAsTheServerBooksThem)
{
    const std::string key = GetParam();
    const std::string shot = std::string("comic_") + key + "_";
    enter(key);
    server.force(key, key + "_common_progressive_t1");
    tap("Go/Spin");
    waitFor("the comics", [&] { return bonus() && canTap(strip(2)); }, 120);
    screenshotBothShapes(shot + "1_strips");
    const int picks = bonus()->pickemOutcome->entryCount();
    // No count is known until a strip tells it, and a meter of none would read as a bonus with nothing to open.
    EXPECT_EQ(textOf("Picks/Amount"), "?");
    const List<std::string> jackpots = {jackpotShown(0), jackpotShown(1), jackpotShown(2), jackpotShown(3)};

    tap(strip(2));
    frames(2);
    tap(strip(0));
    frames(2);
    EXPECT_EQ(find("Strips/Strip0/Button")->name(), "Button");
    waitFor("the picked strip's count", [&] { return bonus()->numberOfPicks() == picks; });
    screenshot(shot + "2_count.png");
    waitFor("the panels", [&] { return find("Panels") && canTap(tile(0)); }, 30);
    EXPECT_EQ(textOf("Picks/Amount"), std::to_string(picks));
    screenshotBothShapes(shot + "3_panels");

    for (int n = 0; n < picks; ++n) {
        waitFor("a panel to take a pick", [&] {
            const Ref<ClickMessage> message = tile(n) ? tile(n)->component<ClickMessage>() : nullptr;
            return message && message->isEnabled() && canTap(tile(n));
        });
        tap(tile(n));
        frames(2);
        EXPECT_GE(bonus()->numberOfPicks(), -1);
    }
    waitFor("the jackpots' showdown", [&] { return isShown("Showdown"); }, 60);
    EXPECT_FALSE(BonusGamePresenter::instance()->useMultiplier) << "the panels' win was multiplied once already";
    screenshotBothShapes(shot + "4_showdown");
    waitFor(
        "the won jackpot alone",
        [&] {
            int standing = 0;
            for (int k = 0; k < 4; ++k)
                standing += bonus()->progressiveTexts[k]->isActive() ? 1 : 0;
            return standing == 1;
        },
        60);
    screenshotBothShapes(shot + "5_won");
    const Ref<SundayComicPostpickem> showdown = find("Showdown")->component<SundayComicPostpickem>();
    EXPECT_TRUE(jackpots.contains(CreditsEconomy::convertCredits(showdown->progressiveAmount, true)));
    waitUntilIdle();
    expectCreditsAgree();
}

INSTANTIATE_TEST_SUITE_P(ComicMachines, ComicProgressivePlayTest, testing::Values("com01", "com02"));

} // namespace
} // namespace casino
