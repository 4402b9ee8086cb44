/*
 * Checks how reel replacement mutations are read and how several banner modules show them. The
 * first test turns mutations into a flat list of stops; most of the others set a spin's mutations
 * with land and then call the module's steps in the order of a spin. The pre-stop step brings
 * banners out, the stopped step changes the symbols on the reels, and the next pre-spin or the
 * step after the paylines puts things back. Banner lists are matched to reels by index, so the
 * setups fill them reel by reel.
 */
#include "core/json/JSON.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "games/morwissa01/Morwissa01MultiReelReplacementModule.h"
#include "games/pb01/Pb01MultiReelReplacementModule.h"
#include "platform/animation/Animator.h"
#include "platform/render/Texture.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/modules/banners/DeprecatedWildBannerMultiReelReplacementModule.h"
#include "slots/modules/banners/MultiReelWildBannerReplacementModule.h"
#include "slots/modules/banners/MultiReelWildBannerReplacementModuleWith2xBanner.h"
#include "slots/modules/banners/WildReelWalk.h"
#include "tests/slots/modules/MutationModuleTest.h"

namespace casino {
namespace {

class WildBannerModulesTest : public MutationModuleTest {};

TEST_F(WildBannerModulesTest, TheWalkGivesEachReelOfEachGroupItsOwnSymbol)
{
    // The walk keeps the order of the mutation and does not sort by reel: group 0 gives reels 3
    // and 1, then group 1 gives reel 4. isLast is true for the last stop of the whole walk, not
    // for the last of each group, so reel 1 has false.
    const auto grouped = makeShared<StandardMutation>(JSON::parse(R"({"type": "multi_reel_advanced_replacement",
        "mutated_reels": [{"reels": [3, 1], "symbol": "WD"}, {"reels": [4], "symbol": "M2"}]})"));
    const List<WildReelWalk::Stop> stops = WildReelWalk::of(grouped);
    ASSERT_EQ(stops.count(), 3);
    EXPECT_EQ((List<int>{stops[0].reel, stops[1].reel, stops[2].reel}), (List<int>{3, 1, 4}));
    EXPECT_EQ((Names{stops[0].symbol, stops[1].symbol, stops[2].symbol}), (Names{"WD", "WD", "M2"}));
    EXPECT_EQ((List<bool>{stops[0].isLast, stops[1].isLast, stops[2].isLast}), (List<bool>{false, false, true}));
    EXPECT_EQ(stops[2].group, 1);

    // A mutation without groups gives a stop for each reel in its own list, and a null mutation
    // gives an empty walk, so a caller can loop over either.
    const auto plain = makeShared<StandardMutation>(
        JSON::parse(R"({"type": "multi_reel_replacement", "reels": [2, 0], "symbol": "WD"})"));
    EXPECT_EQ(WildReelWalk::of(plain).count(), 2);
    EXPECT_TRUE(WildReelWalk::of(nullptr).empty());
}

TEST_F(WildBannerModulesTest, TheLastMutationCountsAndEveryGroupOfItChangesAtTheStop)
{
    buildReels(5);
    const auto module = addBanners<MultiReelWildBannerReplacementModule>();
    // Reel 1 appears only in the first mutation and reels 0, 2 and 4 only in the second, so the
    // banners and the reels both tell which of the two was used.
    land(R"([{"type": "multi_reel_replacement", "reels": [1], "symbol": "WD"},
        {"type": "multi_reel_advanced_replacement", "mutated_reels": [{"reels": [0, 2], "symbol": "WD"},
            {"reels": [4], "symbol": "M2"}]}])");
    run(module->executeOnPreSpin());
    ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
    EXPECT_EQ(module->featureMutation->type, "multi_reel_advanced_replacement");
    run(module->executePreReelsStopSpinning());
    // The second mutation's groups raise the banners of reels 0 and 2 and of reel 4; reel 1 stays
    // bare.
    EXPECT_EQ(shownBanners(module->bannerObjects), (List<bool>{true, false, true, false, true}));

    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(shown(0), (Names{"WD", "WD", "WD"}));
    EXPECT_EQ(shown(1), (Names{"F5", "F6", "M1"})) << "the first mutation is not the one shown";
    EXPECT_EQ(shown(2), (Names{"WD", "WD", "WD"}));
    // Each group brings its own symbol, so reel 4 must not take over the WD of the group before
    // it.
    EXPECT_EQ(shown(4), (Names{"M2", "M2", "M2"})) << "the second group is paid as its own symbol";

    run(module->executeOnPreSpin());
    EXPECT_EQ(shownBanners(module->bannerObjects), List<bool>(5, false));
}

TEST_F(WildBannerModulesTest, SmallSymbolsShowBlanksUntilTheNextSpinAndTheTallModeOneSymbol)
{
    buildReels(3);
    const auto module = addBanners<MultiReelWildBannerReplacementModule>();
    module->mutateToSmallSymbolsOnNextSpin = true;
    land(R"([{"type": "multi_reel_advanced_replacement", "mutated_reels": [{"reels": [0], "symbol": "WD"},
        {"reels": [2], "symbol": "M2"}]}])");
    run(module->executeOnPreSpin());
    // The answer is dropped here; the call is made for its effect on the module, and it has to
    // come before the stop.
    module->needsToExecutePreReelsStopSpinning();
    run(module->executeOnReelsStoppedCallback());
    // The WD reel holds blanks after the stop and gets its WD symbols at the next pre-spin. The M2
    // reel shows its symbols at the stop already.
    EXPECT_EQ(shown(0), (Names{"BL", "BL", "BL"}));
    EXPECT_EQ(shown(2), (Names{"M2", "M2", "M2"}));
    run(module->executeOnPreSpin());
    EXPECT_EQ(shown(0), (Names{"WD", "WD", "WD"}));

    // The small mode is switched off before the tall one goes on, so only one of the two flags is
    // set during a spin.
    module->mutateToSmallSymbolsOnNextSpin = false;
    module->mutateToTallSymbolOnNextSpin = true;
    land(R"([{"type": "multi_reel_replacement", "reels": [1], "symbol": "WD"}])");
    module->needsToExecutePreReelsStopSpinning();
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(shown(1).front(), "WD-3A");
}

TEST_F(WildBannerModulesTest, APaylineAccentsOnlyTheBannersShownAndPassesReelsWithoutOne)
{
    buildReels(3);
    const auto module = addBanners<MultiReelWildBannerReplacementModule>();
    // Reel 2 loses its banner but stays in the three matched reels, so the payline step must get
    // past an index that neither list has.
    module->bannerObjects.pop_back();
    for (int reel = 0; reel < 2; ++reel) {
        AnimationListController::AnimationInformation step;
        step.targetAnimator = module->bannerObjects[reel]->component<Animator>();
        step.ANIMATION_NAME = "payline";
        module->bannerPaylineAnimationInfo.push_back(step);
    }
    // No mutation is landed here; the banner is switched on by hand, and being active is all that
    // sets reel 0 apart from reel 1.
    module->bannerObjects[0]->setActive(true);
    PayTable::LineWin line;
    line.symbolMatchCount = 3;
    const Shared<RuxoCoroutine> accent =
        game->StartCoroutine(module->executeOnPaylineDisplay(nullptr, line, Color::white()));
    frames(2);
    EXPECT_TRUE(module->bannerObjects[0]->component<Animator>()->isInState("payline"));
    EXPECT_FALSE(module->bannerObjects[1]->component<Animator>()->isInState("payline"));
    // The coroutine must also end although the last matched reel has nothing to play.
    ASSERT_TRUE(runUntil([&] { return accent->isFinished(); }));
}

TEST_F(WildBannerModulesTest, TheDoubledBannerWalkVisitsEveryReelOfTheMachine)
{
    // plain and doubled hold one flag for each reel and tell which banner of each kind is up after
    // the pre-stop step.
    struct Case {
        int reels;
        std::string mutation;
        List<bool> plain;
        List<bool> doubled;
    };
    // In both cases the reel listed last gets the doubled banner. The list [5] has only that one,
    // so no plain banner shows; [2, 0] gives reel 2 the plain banner and reel 0 the doubled one,
    // although 0 is the lower reel.
    const List<Case> cases{
        {6, R"({"type": "multi_reel_advanced_replacement", "mutated_reels": [{"reels": [5], "symbol": "WD"}]})",
            {false, false, false, false, false, false}, {false, false, false, false, false, true}},
        {3, R"({"type": "multi_reel_replacement", "reels": [2, 0], "symbol": "WD"})", {false, false, true},
            {true, false, false}},
    };
    for (const Case& test : cases) {
        buildReels(test.reels);
        const auto module = addBanners<MultiReelWildBannerReplacementModuleWith2xBanner>();
        // Each reel gets its own doubled banner and flash, the last reel included, since the first
        // case needs index 5 of six.
        for (int reel = 0; reel < test.reels; ++reel) {
            module->doubleBannerObjects.push_back(SceneObject::create("Double", game->transform()));
            module->doubleBannerObjects.back()->setActive(false);
            AnimationListController::AnimationInformationList flash;
            flash.animInfoList.push_back({.targetAnimator = module->bannerObjects[reel]->component<Animator>(),
                .ANIMATION_NAME = "flash",
                .isBlockingModule = true});
            module->prePlaceEffectAnimationInfo.push_back(flash);
        }
        land("[" + test.mutation + "]");
        run(module->executeOnPreSpin());
        ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
        run(module->executePreReelsStopSpinning());
        // The banners are read half a second after the coroutine has ended, not at once.
        seconds(0.5);
        EXPECT_EQ(shownBanners(module->bannerObjects), test.plain) << test.mutation;
        EXPECT_EQ(shownBanners(module->doubleBannerObjects), test.doubled) << test.mutation;
        // The next case builds on the same game, so this module is removed and a frame passes
        // before another is added.
        destroy(Ref<Component>(module));
        frames(1);
    }
}

TEST_F(WildBannerModulesTest, TheOlderBannerPassesOverASymbolWithoutABannerAndTeasesOnlyWhatIsLeft)
{
    buildReels(3);
    const auto module = addModule<DeprecatedWildBannerMultiReelReplacementModule>([&](auto& banners) {
        banners.presentType = MultiReelReplacementModule::PresentOrderEnum::DuringReelSpin;
        banners.shouldPlayTeasers = true;
        // Names and templates are paired by index. Only WD has a template, so M2 is the symbol
        // without a banner.
        banners.bannerSymbolNames = {"WD"};
        banners.bannerSymbolTemplates = {SceneObject::create("Banner Template", game->transform())};
        for (int reel = 0; reel < 3; ++reel)
            banners.wildBannerParents.push_back(SceneObject::create("Parent", game->transform()));
    });

    land(R"([{"type": "multi_reel_advanced_replacement", "mutated_reels": [{"reels": [0], "symbol": "WD"},
        {"reels": [2], "symbol": "M2"}]}])");
    ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
    // The error has to be announced before the step that raises it. It comes from M2, and the step
    // must still run on to its end.
    expectError("Symbol definition was not found");
    // Reel 1 is the only one left for a teaser, which two taken away cannot leave.
    run(module->executePreReelsStopSpinning());
    seconds(0.5);
    EXPECT_TRUE(module->wildBanners[0]);
    EXPECT_FALSE(module->wildBanners[1]);
    EXPECT_FALSE(module->wildBanners[2]) << "M2 has no banner";
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(shown(0), (Names{"WD", "WD", "WD"}));
    // A missing banner does not keep the reel from changing at the stop.
    EXPECT_EQ(shown(2), (Names{"M2", "M2", "M2"}));

    run(module->executeOnPreSpin());
    EXPECT_FALSE(module->wildBanners[0]);
}

TEST_F(WildBannerModulesTest, BottlesGoBackUpAfterThePaylinesAndOnlyABannerSpinIsCounted)
{
    buildReels(3);
    const auto module = addModule<Morwissa01MultiReelReplacementModule>([&](auto& bottles) {
        for (int reel = 0; reel < 3; ++reel) {
            // The module moves the parent of each banner and not the banner itself, so each one
            // hangs in a holder of its own. The holders differ in x and share y 2.51 and z 3.
            const Ref<SceneObject> holder = SceneObject::create("Holder", game->transform());
            holder->transform()->setLocalPosition({static_cast<float>(reel), 2.51f, 3});
            const Ref<SceneObject> banner = SceneObject::create("Banner", holder->transform());
            bottles.wdBanners.push_back(banner->addComponent<Animator>());
        }
    });

    land(R"([{"type": "multi_reel_replacement", "reels": [2, 0], "symbol": "WD"}])");
    ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
    run(module->executePreReelsStopSpinning());
    // The pre-stop step lowers the holder of a named reel from 2.51 to 1.75.
    EXPECT_EQ(module->wdBanners[0]->sceneObject()->parent()->transform()->localPosition().y, 1.75f);
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(shown(2), (Names{"WD", "WD", "WD"}));
    // The bare animators fall back to rest, so the count does not match the two banners of this spin.
    expectError("We only have 0 wilds showing but we should have 2");
    run(module->executeAfterPaylinesCallback(true));
    // All three holders are checked, also that of reel 1, which the mutation does not name. The
    // way back must restore the height and leave z at 3.
    for (const Ref<Animator>& banner : module->wdBanners) {
        const Vec3 holder = banner->sceneObject()->parent()->transform()->localPosition();
        EXPECT_EQ(holder.y, 2.51f);
        EXPECT_EQ(holder.z, 3);
    }

    // No error is announced for this spin: with no banners out there is nothing to count.
    land("[]");
    EXPECT_FALSE(module->needsToExecutePreReelsStopSpinning());
    run(module->executeAfterPaylinesCallback(false));
}

TEST_F(WildBannerModulesTest, TheRatRevealsEachReelAsItPassesAndAReelItNeverPassesStillTurns)
{
    buildReels(3);
    const auto module = addModule<Pb01MultiReelReplacementModule>([&](auto& stones) {
        stones.rodent = SceneObject::create("Rat", game->transform());
        stones.rodent->transform()->setLocalPosition({-1.5f, 0, 0});
        for (int reel = 0; reel < 3; ++reel)
            stones.wdBanners.push_back(SceneObject::create("Banner", game->transform())->addComponent<Animator>());
    });
    // The end of the run mirrors its start, so -1.5 gives 1.5.
    EXPECT_EQ(module->rodentEndXPosition, 1.5f);

    // The roots stand at x -2, 0 and 2: the rat, which ends at 1.5, never passes the last.
    land(R"([{"type": "multi_reel_replacement", "reels": [1, 2], "symbol": "WD"}])");
    ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
    const Shared<RuxoCoroutine> sweep = game->StartCoroutine(module->executePreReelsStopSpinning());
    // Reel 1 stands at x 0, 1.5 units from the start at -1.5. The rat passes it between 1.4 and
    // 1.7 seconds, so it covers about one unit a second.
    seconds(1.4);
    EXPECT_FALSE(module->wdBannersPlaying[1]) << "not reached yet";
    seconds(0.3);
    EXPECT_TRUE(module->wdBannersPlaying[1]);
    ASSERT_TRUE(runUntil([&] { return sweep->isFinished(); }));
    EXPECT_FALSE(module->wdBannersPlaying[2]);
    // Reel 2 never had its banner played, so the stopped step has to change it without relying on
    // the sweep.
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(shown(2), (Names{"WD", "WD", "WD"}));
    expectError("We only have 0 wilds showing but we should have 2");
    run(module->executeAfterPaylinesCallback(true));
}

} // namespace
} // namespace casino
