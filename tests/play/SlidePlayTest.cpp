#include "bonus/ChallengeGame.h"
#include "games/osa02/Osa02.h"
#include "games/osa02/osa02FreeSpins.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Sprite.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The film machine: its base game slides into each bonus, and its free spins open with a pick of crows.
class SlidePlayTest : public MachineVisitTest {
public:
    static Held<Osa02> base() { return SlotBaseGame::instance().as<Osa02>(); }
    static Held<osa02FreeSpins> game() { return FreeSpinGame::instance().as<osa02FreeSpins>(); }
    static int timesHeard(const std::string& name) { return std::ranges::count(Sounds::instance().played(), name); }
    static float localY(const Ref<SceneObject>& object) { return object->transform()->localPosition().y; }

    static std::string ratingOf(int crow)
    {
        const Ref<SceneObject> rating = game()->pickemStageObjects->find("Crow" + std::to_string(crow) + "/Rating");
        return rating ? rating->component<Sprite>()->spriteName() : "";
    }

    /// Spins the bonus forced and picks the banner that hides it, as a player does.
    void winBonus(const std::string& bonus)
    {
        server.force("osa02", bonus);
        tap("Go/Spin");
        takePortal("Root1/Pick Me");
    }

    /// The banners over the reels begin a picked bonus themselves, past the base game's entry: only a credit prize,
    /// or a base game without banners, takes the slide.
    void enterWithoutBanners()
    {
        enter("osa02");
        base()->banners.clear();
    }

    void enterBonusStraight(const std::string& bonus)
    {
        server.force("osa02", bonus);
        tap("Go/Spin");
    }

    void openPick(const std::string& bonus)
    {
        enter("osa02");
        winBonus(bonus);
        waitFor("the pick", [] { return game() && game()->didInit && isShown("Pick Holder/Pick/Crow0"); }, 90);
    }
};

TEST_F(SlidePlayTest, TheBaseGameFadesAndSlidesIntoTheBonusAndIsWholeAgainBehindIt)
{
    enterWithoutBanners();
    const Held<Osa02> osa = base();
    enterBonusStraight("osa02_gifting_M2");
    waitFor("the scenery", [&] { return osa->freespinObjects->isActiveSelf(); });
    EXPECT_FALSE(osa->symbolCamera->isActiveSelf());
    EXPECT_FLOAT_EQ(localY(osa->backgrounds), Osa02::BACKGROUNDS_START_POS);
    seconds(0.3);
    screenshotBothShapes("osa02_slide");
    waitFor("the end of the slide", [&] { return osa->isSlideComplete; });
    EXPECT_FLOAT_EQ(localY(osa->backgrounds), Osa02::BACKGROUNDS_END_POS);

    waitFor("the free spins", [] { return static_cast<bool>(game()); });
    frames(3);
    // Restored behind the bonus.
    EXPECT_FLOAT_EQ(localY(osa->backgrounds), Osa02::BACKGROUNDS_START_POS);
    EXPECT_TRUE(osa->symbolCamera->isActiveSelf());
    EXPECT_FALSE(osa->freespinObjects->isActiveSelf());
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(SlidePlayTest, ThePickedCrowShowsTheWonRatingAndTheOthersTheRestThenThePickSlidesAway)
{
    openPick("osa02_gifting_M2");
    const Held<osa02FreeSpins> spins = game();
    // Behind the pick the reels already show the major: the outer reels whole, a large one over the middle.
    for (const int reel : {0, 4}) {
        for (const Shared<SlotSymbol>& symbol : ReelHelpers::reelAt(spins, reel)->visibleSymbols)
            EXPECT_EQ(symbol->name, "M2") << reel;
    }
    EXPECT_EQ(ReelHelpers::topVisibleSymbol(spins, 1)->name, "M2-4A-3A");
    EXPECT_FALSE(spins->symbolCamera->isActiveSelf());
    seconds(1);
    screenshotBothShapes("osa02_crow_pick");

    Sounds::instance().clearPlayed();
    tap("Pick Holder/Pick/Crow1");
    waitFor("the flight", [&] { return spins->buttonSelections.count() == 3; });
    EXPECT_EQ(ratingOf(1), "3star");
    EXPECT_EQ(timesHeard("PickACrowRevealCharacter"), 1);
    EXPECT_EQ(timesHeard("WQHowDoYouDo"), 1);
    EXPECT_EQ(timesHeard("FreespinSymbolInitOSA022"), 0);

    // The ratings not won, in table order without the won one, on the other crows in their order.
    waitFor("the other ratings", [&] { return spins->revealPosition == 4; });
    frames(2);
    screenshotBothShapes("osa02_crow_pick_revealed");
    const std::pair<int, const char*> others[] = {{0, "4star"}, {2, "2star"}, {3, "1star"}};
    for (const auto& [crow, rating] : others) {
        EXPECT_EQ(ratingOf(crow), rating) << crow;
        const Ref<SceneObject> shown = spins->pickemStageObjects->find("Crow" + std::to_string(crow) + "/Rating");
        EXPECT_EQ(shown->component<Sprite>()->color(), Color(0.5f, 0.5f, 0.5f, 1)) << crow;
    }
    EXPECT_NE(
        spins->pickemStageObjects->find("Crow1/Rating")->component<Sprite>()->color(), Color(0.5f, 0.5f, 0.5f, 1));

    // The slide: the pick goes up by the UI's height as the backgrounds come up from below, and only then the reels.
    waitFor("the slide", [&] { return localY(spins->backgrounds) > osa02FreeSpins::BACKGROUNDS_START_POS; });
    const double slideStart = clock.elapsedSeconds();
    EXPECT_FALSE(spins->symbolCamera->isActiveSelf());
    seconds(1);
    screenshotBothShapes("osa02_crow_slide");
    waitFor("the end of the slide", [&] { return spins->isSlideComplete; });
    EXPECT_NEAR(clock.elapsedSeconds() - slideStart, osa02FreeSpins::TRANSITION_SLIDE_TIME, 0.05);
    EXPECT_FLOAT_EQ(localY(spins->backgrounds), osa02FreeSpins::BACKGROUNDS_END_POS);
    EXPECT_FLOAT_EQ(localY(spins->pickemStageObjects), 1536);
    frames(1);
    EXPECT_TRUE(spins->symbolCamera->isActiveSelf());
    waitFor("the spins", [&] { return !spins->inPickMeStage; });
    seconds(1);
    screenshotBothShapes("osa02_crow_spins");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(SlidePlayTest, WithoutBackgroundsNeitherGameWaitsForASlide)
{
    enterWithoutBanners();
    const Held<Osa02> osa = base();
    osa->backgrounds = nullptr;
    enterBonusStraight("osa02_gifting_M4");
    waitFor("the pick", [] { return game() && game()->didInit && isShown("Pick Holder/Pick/Crow0"); }, 30);
    // The base game is whole again behind the free spins as soon as they are there.
    waitFor("the restore", [&] { return osa->symbolCamera->isActiveSelf(); }, 1);

    game()->backgrounds = nullptr;
    seconds(1);
    tap("Pick Holder/Pick/Crow3");
    waitFor("the spins", [] { return !game()->inPickMeStage; }, 30);
    EXPECT_TRUE(game()->symbolCamera->isActiveSelf());
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(SlidePlayTest, ABonusThatOpensNoGameOfItsOwnStillGivesTheBaseGameBackItsLook)
{
    enter("osa02");
    const Held<Osa02> osa = base();
    winBonus("credits");
    waitFor("the slide", [&] { return !osa->symbolCamera->isActiveSelf(); }, 10);
    waitFor("the bonus's end", [&] { return osa->isSlideComplete && isMachineIdle(); }, 60);
    EXPECT_TRUE(osa->symbolCamera->isActiveSelf());
    EXPECT_FLOAT_EQ(localY(osa->backgrounds), Osa02::BACKGROUNDS_START_POS);
    EXPECT_FALSE(osa->freespinObjects->isActiveSelf());
    EXPECT_FALSE(osa->challengeSceneObjects->isActiveSelf());
    expectCreditsAgree();
}

TEST_F(SlidePlayTest, APickingBonusShowsItsOwnSceneryOnTheWayAndIsPaidInFull)
{
    enterWithoutBanners();
    const Held<Osa02> osa = base();
    Sounds::instance().clearPlayed();
    enterBonusStraight("osa02_challenge");
    waitFor("the scenery", [&] { return osa->challengeSceneObjects->isActiveSelf(); });
    EXPECT_FALSE(osa->freespinObjects->isActiveSelf());
    EXPECT_EQ(timesHeard(Osa02::CHALLENGE_SOUND), 1);
    seconds(0.5);
    screenshotBothShapes("osa02_challenge_slide");
    waitFor("the picks", [&] { return osa->isSlideComplete && ChallengeGame::instance(); });
    seconds(1);
    screenshotBothShapes("osa02_challenge");
    EXPECT_FALSE(osa->challengeSceneObjects->isActiveSelf());
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
