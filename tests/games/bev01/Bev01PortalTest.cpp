#include "games/bev01/Bev01PortalScript.h"
#include "platform/base/DataNode.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "tests/support/MachinePortalTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The oilfield's portal on a base game that lacks a part of what it is usually given: each lack is passed over and
/// the bonus is still played and paid.
class Bev01PortalTest : public MachinePortalTest {
public:
    static constexpr const char* BASE_GAME = "machines/bev01/oilfield";

    /// Opens the oilfield with its base game changed first.
    void openWithBaseGame(const std::function<void(DataNode& components)>& change)
    {
        startToLobby();
        DataNode base = *Resources::data(BASE_GAME);
        change(base["components"]);
        Resources::put(BASE_GAME, std::move(base));
        Templates::unload("machines/bev01");
        openMachine("bev01");
        waitUntilIdle();
    }

    void winBonus(const std::string& bonus)
    {
        server.force("bev01", bonus);
        Sounds::instance().clearPlayed();
        tap("Go/Spin");
        waitFor("the portal", [] { return timesHeard(Bev01PortalScript::INTRO_VO) > 0; }, 30);
    }

    /// Seconds until the barrels take a pick.
    double waitForBarrels()
    {
        const double start = clock.elapsedSeconds();
        waitFor("the barrels", [this] { return canTap(find("Root1/Pick Me")); }, 10);
        return clock.elapsedSeconds() - start;
    }

    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
    static int timesIn(const std::string& text, const std::string& line)
    {
        int count = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size()))
            ++count;
        return count;
    }
};

/// Without a spout the barrels are offered as soon as the pick voice has come, with nothing of a spout to remove.
TEST_F(Bev01PortalTest, WithoutASpoutTheBarrelsComeAtTheirVoiceAndTheBonusIsPaid)
{
    openWithBaseGame([](DataNode& components) { components["Bev01PortalScript"].remove("oilSpoutEffectTemplate"); });
    winBonus("bev01_challenge");
    const double offeredAfter = waitForBarrels();
    EXPECT_GE(offeredAfter, Bev01PortalScript::TIME_GOOP_DOWN_ANIMATION - 0.05);
    EXPECT_LT(offeredAfter, Bev01PortalScript::TIME_GOOP_DOWN_ANIMATION + 0.3) << "the portal waited for a spout";
    EXPECT_EQ(timesHeard(Bev01PortalScript::PICK_VO), 1);
    EXPECT_FALSE(isShown("Oil Spout(Clone)"));
    screenshot("bev01_portal_without_spout.png");
    tap("Root1/Pick Me");
    waitFor("the picking bonus", [] { return static_cast<bool>(ChallengeGame::instance()); }, 10);
    finish();
}

/// Barrels without an animator take no part in the pick-me hints, the pick voice and its wait are skipped, and each
/// goes at once when it is revealed, with a warning at the layout and another at the reveal.
TEST_F(Bev01PortalTest, BarrelsWithoutAnAnimatorAreOfferedAtOnceAndGoAtTheirRevealAndTheBonusIsPaid)
{
    openWithBaseGame([](DataNode& components) {
        for (DataNode& banner : components["${class}"]["banners"].items()) {
            if (banner["bannerType"].asString() == "CLICKME")
                banner["template"]["components"].remove("Animator");
        }
    });
    winBonus("bev01_gifting_M3");
    const double offeredAfter = waitForBarrels();
    EXPECT_LT(offeredAfter,
        Bev01PortalScript::TIME_BEFORE_PLAYING_BANNER_ANIMATION + Bev01PortalScript::TIME_STOP_SPROUT + 0.3)
        << "the portal waited for the pick voice";
    EXPECT_EQ(timesHeard(Bev01PortalScript::PICK_VO), 0);
    EXPECT_EQ(timesIn(log.take(), "There was a problem getting the Animator from the banner."), 3);

    tap("Root1/Pick Me");
    frames(2);
    EXPECT_FALSE(isShown("Root1/Pick Me")) << "the barrel picked goes at once";
    waitFor(
        "every barrel revealed and the free spins",
        [] { return !isShown("Banner Roots/Pick Me") && FreeSpinGame::instance(); }, 10);
    EXPECT_EQ(timesHeard(Bev01PortalScript::REVEAL_FS), 1);
    EXPECT_EQ(timesIn(log.take(), "There was no Animator on the banner to animate."), 3);
    finish();
}

} // namespace
} // namespace casino
