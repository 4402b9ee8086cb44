/*
 * Plays two banner modules through their steps by hand. After land sets the mutation, the pre-stop
 * step brings the banners out and the stopped step puts the symbols on the reels; in the first
 * test the pre-spin step then clears the banners. The order matters, because each step works on
 * what the one before it left in the module.
 */
#include "games/gen44/Gen44MultiReelWildBanners.h"
#include "slots/modules/banners/WildBannerHitOrMissReplacementModule.h"
#include "tests/slots/modules/MutationModuleTest.h"

namespace casino {
namespace {

class WildBannerGamesTest : public MutationModuleTest {
public:
    Ref<Animator> animatorNamed(const std::string& name)
    {
        return SceneObject::create(name, game->transform())->addComponent<Animator>();
    }

    // Makes a list of one step that plays the state on the animator and is marked as blocking the
    // module.
    static AnimationListController::AnimationInformationList stepOf(const Ref<Animator>& animator, std::string state)
    {
        AnimationListController::AnimationInformationList list;
        list.animInfoList.push_back(
            {.targetAnimator = animator, .ANIMATION_NAME = std::move(state), .isBlockingModule = true});
        return list;
    }
};

TEST_F(WildBannerGamesTest, MiddleBannersUnfoldOverTheirReelsAndOnlyThoseOfTheMatchedReelsAccentAWin)
{
    buildReels(5);
    List<Ref<Animator>> banners;
    const auto module = addModule<Gen44MultiReelWildBanners>([&](auto& aurora) {
        // The banners stand over reels 1 to 3, so a banner's index is its reel minus one.
        for (int reel = 1; reel <= 3; ++reel) {
            banners.push_back(animatorNamed("Banner"));
            Gen44WildBanner banner;
            banner.expandAnimations = stepOf(banners.back(), "unfold");
            banner.paylineAnimations = stepOf(banners.back(), "accent");
            banner.idleAnimations = stepOf(banners.back(), "fold");
            aurora.wildBanners.push_back(banner);
        }
    });
    // Reels 0 and 4 have no banner, yet the stop must still turn them wild.
    land(R"([{"type": "multi_reel_replacement", "reels": [0, 4], "symbol": "WD"}])");
    ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
    run(module->executePreReelsStopSpinning());
    EXPECT_TRUE(module->isFirstBanner) << "no banner stands over the outer reels";
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(shown(0), (Names{"WD", "WD", "WD"}));
    EXPECT_EQ(shown(4), (Names{"WD", "WD", "WD"}));

    run(module->executeOnPreSpin());
    land(R"([{"type": "multi_reel_replacement", "reels": [3, 1], "symbol": "WD"}])");
    ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
    run(module->executePreReelsStopSpinning());
    EXPECT_FALSE(module->isFirstBanner);
    // Reels 3 and 1 raise the banners at indexes 2 and 0, and the one over reel 2 stays down.
    EXPECT_EQ(
        (List<bool>{module->wildBanners[0].isActive, module->wildBanners[1].isActive, module->wildBanners[2].isActive}),
        (List<bool>{true, false, true}));
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(shown(1), (Names{"WD", "WD", "WD"}));
    EXPECT_EQ(shown(3), (Names{"WD", "WD", "WD"}));

    PayTable::LineWin line;
    // Three matched symbols cover reels 0 to 2. The banner at index 0 stands over reel 1 and joins
    // in, while the one at index 2 stands over reel 3 and does not.
    line.symbolMatchCount = 3;
    const Shared<RuxoCoroutine> accent =
        game->StartCoroutine(module->executeOnPaylineDisplay(nullptr, line, Color::white()));
    // The accent is looked for while its coroutine may still be running, two frames in, and not
    // after its end.
    frames(2);
    EXPECT_TRUE(banners[0]->isInState("accent"));
    ASSERT_TRUE(runUntil([&] { return accent->isFinished(); }));
    EXPECT_FALSE(banners[2]->isInState("accent")) << "reel 3 lies beyond the three matched reels";

    run(module->executeOnPreSpin());
    EXPECT_FALSE(module->wildBanners[0].isActive);
    EXPECT_TRUE(module->isFirstBanner);
}

TEST_F(WildBannerGamesTest, EachLauncherHitsOnlyItsOwnWildReelAndTheHitReelEndsAsATallWild)
{
    buildReels(4);
    List<Ref<SceneObject>> bannerObjects;
    const auto module = addModule<WildBannerHitOrMissReplacementModule>([&](auto& launchers) {
        launchers.launcherHitAnimName = "hit";
        launchers.launcherMissAnimName = "miss";
        // Three launchers serve four reels: launcher 0 belongs to reel 1, launcher 1 to reel 2 and
        // launcher 2 to reel 3.
        for (int launcher = 0; launcher < 3; ++launcher) {
            launchers.wdLaunchers.push_back(animatorNamed("Launcher"));
            launchers.wdTargets.push_back(animatorNamed("Target"));
            bannerObjects.push_back(SceneObject::create("Banner", game->transform()));
            bannerObjects.back()->setActive(false);
        }
        launchers.wdBannerTemplates = bannerObjects;
    });

    // The bare game has no win display for the pre-spin to clear, so the walk of the machine covers that step.
    land(R"([{"type": "multi_reel_replacement", "reels": [2], "symbol": "WD1"}])");
    const Shared<RuxoCoroutine> reveal = game->StartCoroutine(module->executePreReelsStopSpinning());
    // One frame is enough for launcher 0 to show its miss, since the mutation names reel 2 and not
    // its reel 1.
    frames(1);
    EXPECT_TRUE(module->wdLaunchers[0]->isInState("miss"));
    ASSERT_TRUE(runUntil([&] { return reveal->isFinished(); }));
    EXPECT_EQ((List<bool>{bannerObjects[0]->isActive(), bannerObjects[1]->isActive(), bannerObjects[2]->isActive()}),
        (List<bool>{false, true, false}));

    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(shown(2).front(), "WD1-4A");
    // The banner goes away once the reel itself holds the tall wild.
    EXPECT_FALSE(bannerObjects[1]->isActive());
}

} // namespace
} // namespace casino
