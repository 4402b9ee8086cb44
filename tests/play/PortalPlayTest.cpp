#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "platform/animation/Animator.h"
#include "platform/widgets/Label.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

namespace casino {
namespace {

/// The machines whose bonuses open behind banners over the reels, played as a player would.
class BannerPortalPlayTest : public GameTest {
public:
    void TearDown() override
    {
        const std::string warnings = log.take();
        EXPECT_TRUE(warnings.empty()) << "a warning in play:\n" << warnings;
        GameTest::TearDown();
    }

    void winBonus(const std::string& key, const std::string& bonus)
    {
        startToLobby();
        openMachine(key);
        waitUntilIdle();
        server.force(key, bonus);
        tap("Go/Spin");
    }

    /// The animator of what stands on a banner root: the click-me banner, or what revealed it.
    static Ref<Animator> animatorOn(int root)
    {
        const Ref<SceneObject> place = find("Banner Roots/Root" + std::to_string(root));
        return place ? place->componentInChildren<Animator>() : nullptr;
    }

    static bool isIn(int root, const std::string& state)
    {
        const Ref<Animator> animator = animatorOn(root);
        return animator && animator->isInState(state);
    }

    void finish()
    {
        waitUntilIdle();
        exchangeBatch();
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    }

    LogRecorder log;
};

TEST_F(BannerPortalPlayTest, SelfRevealingBannersHintInTurnAndShowTheWonBonusThenTheOthersAsMissed)
{
    winBonus("lighthouse01", "wheel");
    waitFor("the portal", [this] { return isShown("Root1/Pick Me") && canTap(find("Root1/Pick Me")); });

    // A hint never plays twice running on one banner.
    List<int> hinted;
    bool wasHinting[3] = {};
    for (int frame = 0; frame < 60 * 40; ++frame) {
        frames(1);
        for (int root = 0; root < 3; ++root) {
            const bool isHinting = isIn(root, "pickme");
            if (isHinting && !wasHinting[root])
                hinted.push_back(root);
            wasHinting[root] = isHinting;
        }
    }
    for (int i = 1; i < hinted.count(); ++i)
        EXPECT_NE(hinted[i], hinted[i - 1]) << "hint " << i;
    ASSERT_GE(hinted.count(), 6) << "the hints keep coming while the player waits";

    tap("Root1/Pick Me");
    frames(3);
    EXPECT_TRUE(isIn(1, "reveal_challenge"));
    seconds(0.6);
    screenshot("portal_template_picked.png");
    seconds(1);
    EXPECT_TRUE(isIn(0, "missed_freespins"));
    seconds(1);
    EXPECT_TRUE(isIn(2, "missed_credits"));
    const Ref<Label> amount = find("Root2/Faces/Credits/Amount")->component<Label>();
    EXPECT_FALSE(amount->text().empty()) << "the credits that were not won show an amount";
    screenshot("portal_template_revealed.png");
    finish();
}

TEST_F(BannerPortalPlayTest, EachRevealBannerOfAnAnimatedPortalTakesItsOwnWonOrMissedLook)
{
    winBonus("clockwork01", "clockwork01_challenge");
    waitFor("the portal", [this] { return isShown("Root0/Pick Me") && canTap(find("Root0/Pick Me")); });
    seconds(1);
    screenshot("portal_animator.png");
    tap("Root0/Pick Me");
    waitFor("both reveals", [] { return isIn(0, "won") && isIn(1, "not_won"); }, 5);
    screenshot("portal_animator_revealed.png");
    finish();
}

TEST_F(BannerPortalPlayTest, LeftAndRightBannersStandOnTheFirstAndLastOfFourRoots)
{
    winBonus("ferry01", "free_spins");
    waitFor("the portal", [this] { return isShown("Root3/Pick Me") && canTap(find("Root3/Pick Me")); });
    EXPECT_TRUE(isShown("Root0/Pick Me"));
    EXPECT_FALSE(isShown("Root1/Pick Me"));
    EXPECT_FALSE(isShown("Root2/Pick Me"));
    seconds(1);
    screenshot("portal_left_right.png");
    tap("Root3/Pick Me");
    seconds(1.4);
    screenshot("portal_left_right_revealed.png");
    finish();
}

} // namespace
} // namespace casino
