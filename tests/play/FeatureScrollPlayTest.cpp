#include "core/data/Data.h"
#include "features/campaigns/RightOfReelsFit.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "games/pb01/Pb01.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/outlines/SceneObjectPayBoxScript.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The film machine's scroll of feature symbols and the portal backdrop of its bonus.
class FeatureScrollPlayTest : public MachineVisitTest {
public:
    static Held<Pb01> game() { return SlotBaseGame::instance().as<Pb01>(); }
    static bool heard(const std::string& name) { return std::ranges::count(Sounds::instance().played(), name) > 0; }
    static bool scrollIs(const char* state) { return game()->scrollAnimator->isInState(state); }
    static bool titleShown() { return game()->scrollAnimator->sceneObject()->find("Title")->isActive(); }
    static Ref<RightOfReelsFit> fit() { return game()->scrollAnimator->component<RightOfReelsFit>(); }

    static List<int> shownFeatures()
    {
        List<int> shown;
        for (int index = 0; index < game()->featureSymbolAnimators.count(); ++index) {
            if (game()->featureSymbolAnimators[index]->sceneObject()->isActiveSelf())
                shown.push_back(index);
        }
        return shown;
    }

    /// On every shape of window the rolled-down scroll stands whole on the screen, clear of the reels and the title,
    /// beside the reels or above them where a squarer one leaves too little room at their side, with its feature and
    /// the feature's words at a size that reads; the spin panel's tags at that side stand clear of it. At 1024x768
    /// neither the room beside the reels nor the band above them leaves the whole scroll more than about 60 pixels:
    /// there the feature's ribbon stands alone in the band.
    void expectTheScrollWholeBesideTheReels()
    {
        struct Shape {
            PixelSize size;
            bool compact;
            /// The least that the feature's ribbon may shrink to across and up, and its words' letters up.
            float ribbon, letters;
        };
        const Shape shapes[] = {{{1024, 768}, true, 50, 20}, {{1280, 720}, false, 80, 30}, {{900, 1200}, false, 80, 30},
            {{1920, 1080}, false, 80, 30}};
        for (const auto& [size, compact, least, legible] : shapes) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
            Screen::setSize(size);
            frames(3);
            const Ref<SceneObject> scroll = game()->scrollAnimator->sceneObject();
            const std::optional<Bounds> reels = ThemedSidebarFit::reelsOnScreen();
            const std::optional<Bounds> title = ThemedSidebarFit::printedOnScreen(find("Frame/Title"));
            const std::optional<Bounds> whole = fit()->shownOnScreen();
            ASSERT_TRUE(reels && title && whole);
            EXPECT_TRUE(areApart(*whole, *reels)) << "clear of the reels";
            EXPECT_TRUE(areApart(*whole, *title)) << "clear of the title";
            EXPECT_GE(whole->min().x, 0.0f);
            EXPECT_LE(whole->max().x, static_cast<float>(size.width)) << "on the screen";
            EXPECT_GE(whole->min().y, 0.0f);
            EXPECT_LE(whole->max().y, static_cast<float>(size.height));
            const std::optional<Bounds> feature = ThemedSidebarFit::screenRectOf(scroll->find("Symbols"));
            ASSERT_TRUE(feature);
            EXPECT_GE(std::min(feature->size.x, feature->size.y), least) << "the feature's size";
            const std::optional<Bounds> letters = ThemedSidebarFit::printedOnScreen(scroll->find("Symbols"));
            ASSERT_TRUE(letters);
            EXPECT_GE(letters->size.y, legible) << "the feature's words";
            EXPECT_EQ(fit()->isCompact(), compact);
            EXPECT_NE(scroll->find("Paper")->isActive(), compact) << "the ribbon alone stands in the band";
            EXPECT_NE(scroll->find("Rod")->isActive(), compact);
            for (const char* name : {"Sides/Tag1", "Sides/Tag3"}) {
                const Ref<SceneObject> tag = SpinPanel::instance()->sceneObject()->find(name);
                const std::optional<Bounds> shown =
                    tag && tag->isActive() ? ThemedSidebarFit::screenRectOf(tag) : std::nullopt;
                if (shown)
                    EXPECT_TRUE(areApart(*shown, *whole)) << name << " clear of the scroll";
            }
            screenshot("pb01_scroll_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
        }
        Screen::setSize(Screen::defaultSize);
        frames(3);
        log.take();
    }

    /// Rolled up or down, the lower roller rides the paper's foot, so that rolled up the scroll shows as its two
    /// rollers together rather than as a bare strip of paper under a bar.
    static void expectTheLowerRollerAtThePapersFoot()
    {
        const Ref<SceneObject> scroll = game()->scrollAnimator->sceneObject();
        const std::optional<Bounds> paper = ThemedSidebarFit::screenRectOf(scroll->find("Paper"));
        const std::optional<Bounds> foot = ThemedSidebarFit::screenRectOf(scroll->find("Foot"));
        ASSERT_TRUE(paper && foot);
        EXPECT_NEAR(foot->center.y, paper->min().y, 3.0f);
        EXPECT_NEAR(foot->center.x, paper->center.x, 3.0f);
    }

    /// Where the box's outline is drawn, in pixels from the bottom left: its mesh lies in the world as it stands.
    static std::optional<Bounds> drawnRectOf(const Ref<SceneObjectPayBoxScript>& box)
    {
        for (const Ref<Camera>& camera : Camera::allByDepth()) {
            if (!camera->draws(*box->sceneObject()))
                continue;
            const Bounds world = box->meshFilter->bounds();
            const Vec3 low = camera->worldToScreenPoint(world.min());
            const Vec3 high = camera->worldToScreenPoint(world.max());
            return Bounds{(low + high) / 2, Vec3{std::abs(high.x - low.x), std::abs(high.y - low.y), 0}};
        }
        return std::nullopt;
    }

    void TearDown() override
    {
        Data::debugMode = false;
        MachineVisitTest::TearDown();
    }
};

TEST_F(FeatureScrollPlayTest, TheFirstReelsStopRollsTheScrollDownOnTheSpinsFeatureAndTheNextSpinRollsItUp)
{
    enter("pb01");
    EXPECT_EQ(shownFeatures().count(), 1) << "one feature shows before the first spin";
    expectTheLowerRollerAtThePapersFoot();
    EXPECT_TRUE(titleShown()) << "rolled up, the scroll names what it holds rather than standing blank";
    screenshotBothShapes("pb01_scroll_rolled_up");
    const Ref<SceneObject> tag = SpinPanel::instance()->sceneObject()->find("Sides/Tag1");
    ASSERT_TRUE(tag);
    const Vec3 tagHome = tag->transform()->localPosition();
    for (int spin = 0; spin < 3; ++spin) {
        tap("Go/Spin");
        waitFor("the scroll", [] { return scrollIs(Pb01::SCROLL_EXTEND_ANIM_NAME); });
        const List<std::string> symbols = game()->outcome->getReevaluationFeatureSymbols();
        ASSERT_FALSE(symbols.empty());
        const int feature = static_cast<int>(MultiplierPayBoxDisplayModule::getFeatureForSymbol(symbols.front()));
        EXPECT_EQ(static_cast<int>(game()->currentFeature), feature) << symbols.front();
        EXPECT_EQ(shownFeatures(), List<int>{feature}) << symbols.front();
        EXPECT_EQ(game()->featureName, symbols.front());
        waitFor("the fully rolled scroll", [] { return scrollIs(Pb01::SCROLL_FULLY_EXTENDED_ANIM_NAME); });
        if (spin == 0) {
            expectTheLowerRollerAtThePapersFoot();
            EXPECT_FALSE(titleShown()) << "the feature alone shows on the open paper";
            screenshotBothShapes("pb01_feature_scroll");
            expectTheScrollWholeBesideTheReels();
        }
        waitUntilIdle();
    }
    tap("Go/Spin");
    frames(2);
    EXPECT_TRUE(scrollIs(Pb01::SCROLL_RETRACT_ANIM_NAME));
    seconds(0.5);
    EXPECT_TRUE(titleShown()) << "rolled up again, the scroll's word is back";
    EXPECT_EQ(tag->transform()->localPosition(), tagHome) << "rolled up, the scroll leaves the tag at its place";
    waitUntilIdle();
    expectCreditsAgree();
}

// The frame that a four-symbol line draws round the feature goes where the scroll is fitted on each shape of window,
// and follows it when the window changes shape while it shows, rather than staying where the scroll first hung.
TEST_F(FeatureScrollPlayTest, TheFeaturesPayBoxFramesTheScrollOnEveryShape)
{
    enter("pb01");
    tap("Go/Spin");
    waitFor("the fully rolled scroll", [] { return scrollIs(Pb01::SCROLL_FULLY_EXTENDED_ANIM_NAME); });
    const Ref<SceneObjectPayBoxScript> box = game()->featureSymbolPayBox;
    ASSERT_TRUE(box);
    box->StartCoroutine(box->show(0, 0));
    for (const PixelSize size :
        {PixelSize{1024, 768}, PixelSize{1280, 720}, PixelSize{900, 1200}, PixelSize{1024, 768}}) {
        SCOPED_TRACE(size.width);
        Screen::setSize(size);
        frames(3);
        // The paper is measured where it hangs also while it is hidden, as at 1024x768, where the ribbon stands alone.
        const std::optional<Bounds> paper =
            ThemedSidebarFit::screenRectOf(game()->scrollAnimator->sceneObject()->find("Paper"));
        const std::optional<Bounds> framed = drawnRectOf(box);
        ASSERT_TRUE(paper && framed);
        EXPECT_GE(framed->min().x, 0);
        EXPECT_LE(framed->max().x, static_cast<float>(size.width)) << "the frame lies on the screen";
        EXPECT_NEAR(framed->center.x, paper->center.x, 4) << "the frame stands round the scroll";
        EXPECT_NEAR(framed->center.y, paper->center.y, 4);
        EXPECT_GT(framed->size.x, paper->size.x);
        EXPECT_LT(framed->size.x, paper->size.x * 1.5f) << "the frame shrinks with the scroll";
        screenshot("pb01_feature_pay_box_" + std::to_string(size.width) + ".png");
    }
    log.take();
    waitUntilIdle();
}

TEST_F(FeatureScrollPlayTest, ASlamStoppedBonusWaitsForTheScrollToBeFullyExtended)
{
    enter("pb01");
    Data::debugMode = true;
    pressKey(KeyCode::G);
    frames(10);
    SpinPanel::instance()->clickStop();
    waitFor("the feature's animation", [] {
        return std::ranges::any_of(game()->featureSymbolAnimators,
            [](const Ref<Animator>& animator) { return animator->isInState(Pb01::FEATURE_SYMBOL_OUTCOME_ANIM_NAME); });
    });
    EXPECT_TRUE(game()->engine->isSlamStopPressed);
    EXPECT_TRUE(scrollIs(Pb01::SCROLL_FULLY_EXTENDED_ANIM_NAME)) << "the bonus waits for the scroll";
    EXPECT_TRUE(heard(Audio::soundMap(Pb01::BONUS_INIT_SOUND_KEY)));
    // The free spins lie behind a book of the portal.
    tap("Books/Book1");
    waitFor("the free spins", [] { return bool(FreeSpinGame::instance()); }, 30);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(FeatureScrollPlayTest, ABonusWithoutAFeatureSymbolSkipsItsAnimationAndGoesOn)
{
    enter("pb01");
    Data::debugMode = true;
    pressKey(KeyCode::G);
    waitFor("the first reel's stop", [] { return scrollIs(Pb01::SCROLL_EXTEND_ANIM_NAME); });
    // As though the server had named no feature symbol for the spin.
    game()->currentFeature = Pb01::Feature::None;
    waitFor("the backdrop", [] { return game()->isPortalBackgroundVisible(); });
    screenshotBothShapes("pb01_portal_backdrop");
    for (const Ref<Animator>& animator : game()->featureSymbolAnimators)
        EXPECT_FALSE(animator->isInState(Pb01::FEATURE_SYMBOL_OUTCOME_ANIM_NAME));
    // The free spins lie behind a book of the portal.
    tap("Books/Book1");
    waitFor("the free spins", [] { return bool(FreeSpinGame::instance()); }, 30);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(FeatureScrollPlayTest, TheBackdropsFadeEndsAtExactlyNothing)
{
    enter("pb01");
    game()->setPortalBackgroundObjectsVisible(true);
    const Shared<RuxoCoroutine> fade = game()->StartCoroutine(game()->fadeInPortalBackground());
    frames(1);
    EXPECT_GT(game()->getPortalBackgroundFadeValue(), 0.9f);
    seconds(0.85);
    EXPECT_NEAR(game()->getPortalBackgroundFadeValue(), 0.5f, 0.05f);
    seconds(0.9);
    EXPECT_TRUE(fade->isFinished());
    EXPECT_EQ(game()->getPortalBackgroundFadeValue(), 0.0f);
    game()->setPortalBackgroundObjectsVisible(false);
}

// The machine is hidden while a bonus plays, which sets its scroll back to rolled up; back from the bonus, the spin's
// wins are shown with the scroll rolled down on its feature, as they were before, so that the frame a four-symbol
// line draws round the feature does not stand round the bare word FEATURE.
TEST_F(FeatureScrollPlayTest, BackFromABonusTheScrollStillShowsTheSpinsFeature)
{
    enter("pb01");
    Data::debugMode = true;
    pressKey(KeyCode::C);
    waitFor("the backdrop", [] { return game()->isPortalBackgroundVisible(); });
    ASSERT_TRUE(scrollIs(Pb01::SCROLL_FULLY_EXTENDED_ANIM_NAME));
    const List<int> feature = shownFeatures();
    waitUntilIdle();
    EXPECT_TRUE(scrollIs(Pb01::SCROLL_FULLY_EXTENDED_ANIM_NAME)) << "until the next spin rolls it up";
    EXPECT_FALSE(titleShown());
    EXPECT_EQ(shownFeatures(), feature);
    screenshot("pb01_scroll_after_bonus.png");
    tap("Go/Spin");
    waitFor("the scroll rolled up", [] { return titleShown(); });
    waitUntilIdle();
}

// The frame that a four-symbol line draws round the feature goes with the feature as the next spin rolls the scroll up:
// on either shape of window nothing of it stands round the empty place while the reels spin.
TEST_F(FeatureScrollPlayTest, TheFeaturesFrameGoesWithItWhenTheNextSpinStarts)
{
    enter("pb01");
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
        SCOPED_TRACE(size.width);
        Screen::setSize(size);
        frames(3);
        server.force("pb01", "pb01_sword");
        tap("Go/Spin");
        const Ref<SceneObjectPayBoxScript> box = game()->featureSymbolPayBox;
        ASSERT_TRUE(box);
        waitFor("the frame round the feature", [&] { return box->isShowing; }, 300);
        waitUntilIdle();
        waitFor("the frame with its line again", [&] { return box->isShowing && box->alpha() >= 1; }, 60);
        tap("Go/Spin");
        seconds(0.6);
        screenshot("pb01_feature_frame_spinning_" + std::to_string(size.width) + ".png");
        EXPECT_FALSE(game()->engine->isStopped()) << "still spinning";
        EXPECT_FALSE(box->isShowing);
        EXPECT_EQ(box->alpha(), 0.0f) << "the frame gone with the feature";
        waitUntilIdle();
        expectCreditsAgree();
    }
    Screen::setSize(Screen::defaultSize);
    log.take();
}

} // namespace
} // namespace casino
