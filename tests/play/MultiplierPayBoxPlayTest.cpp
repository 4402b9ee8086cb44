#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "features/campaigns/LTLInGameIcon.h"
#include "features/campaigns/LikelyToLapse.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "games/morwissa01/Morwissa01.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelJXT.h"
#include "slots/display/outlines/SceneObjectPayBoxScript.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/modules/multipliers/MultiplierPayBoxDisplayModule.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

namespace casino {
namespace {

/// The soirée's feature symbol beside the reels, played as a player would: a warning on the way is a fault.
class MultiplierPayBoxPlayTest : public GameTest {
public:
    /// Where the box's outline is drawn, in pixels from the bottom left: its mesh lies in the world as it stands.
    static Bounds drawnRectOf(const Ref<SceneObjectPayBoxScript>& box)
    {
        const Ref<Camera> camera = Camera::allByDepth().front();
        const Bounds world = box->meshFilter->bounds();
        const Vec3 low = camera->worldToScreenPoint(world.min());
        const Vec3 high = camera->worldToScreenPoint(world.max());
        return Bounds{(low + high) / 2, Vec3{std::abs(high.x - low.x), std::abs(high.y - low.y), 0}};
    }

    void TearDown() override
    {
        log.expectNoWarnings();
        GameTest::TearDown();
    }

    LogRecorder log;
};

TEST_F(MultiplierPayBoxPlayTest, AFourSymbolLineRingsTheMultiplierInItsPayBoxAndPaysItMultiplied)
{
    startToLobby();
    openMachine("morwissa01");
    waitUntilIdle();
    server.force("morwissa01", "morwissa01_multiplier");
    tap("Go/Spin");
    const auto box = [] {
        const Held<SlotBaseGame> game = SlotBaseGame::instance();
        const auto module = game ? game->sceneObject()->component<MultiplierPayBoxDisplayModule>() : nullptr;
        return module && module->featureSymbolPayBox && module->featureSymbolPayBox->isShowing;
    };
    waitFor("the pay box around the feature symbol", box, 300);
    const auto module = SlotBaseGame::instance()->sceneObject()->component<MultiplierPayBoxDisplayModule>();
    const List<std::string> features = SlotBaseGame::instance()->outcome->getReevaluationFeatureSymbols();
    ASSERT_FALSE(features.empty());
    EXPECT_EQ(module->getFeatureEnumName(), features.front());

    // Once the win celebration is over, the paylines go round, and the box comes and goes with the four-symbol one.
    waitUntilIdle();
    waitFor("the box hidden with its line", [&] { return !box(); }, 60);
    waitFor("the box back with its line", box, 60);
    seconds(0.5);
    screenshot("morwissa01_multiplier_pay_box.png");

    // On a squarer screen the feature stands smaller, above the reels where the room right of them is too narrow, and
    // its frame with it, clear of the reels and of the lines' tag at that side; on the wide one as it hangs.
    const Ref<SceneObject> banner = module->singleSymbolAnimator->sceneObject();
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
        SCOPED_TRACE(size.width);
        Screen::setSize(size);
        frames(3);
        const Bounds framed = drawnRectOf(module->featureSymbolPayBox);
        const std::optional<Bounds> reels = ThemedSidebarFit::reelsOnScreen();
        const std::optional<Bounds> shown = ThemedSidebarFit::screenRectOf(banner);
        ASSERT_TRUE(reels && shown);
        EXPECT_TRUE(framed.min().x >= reels->max().x || framed.min().y >= reels->max().y)
            << "the frame clear of the reels";
        EXPECT_LE(framed.max().x, static_cast<float>(size.width)) << "the frame on the screen";
        EXPECT_NEAR(framed.center.x, shown->center.x, 4) << "the frame round the feature";
        EXPECT_LE(shown->max().x, static_cast<float>(size.width)) << "the feature on the screen";
        const Ref<SceneObject> tag = SpinPanel::instance()->sceneObject()->find("Sides/Tag1");
        if (const std::optional<Bounds> lines =
                tag && tag->isActive() ? ThemedSidebarFit::screenRectOf(tag) : std::nullopt)
            EXPECT_TRUE(lines->max().y <= framed.min().y || lines->min().y >= framed.max().y) << "the tag clear of it";
        screenshot("morwissa01_multiplier_pay_box_" + std::to_string(size.width) + ".png");
    }
    log.take();

    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    for (const auto& change : PlayerResource::changeLog)
        EXPECT_NE(change.color, Color::red()) << "The client had to correct its balance: " << change.reason;
}

// On a squarer screen the challenge's badge of the spin panel takes the band right of the title in its compact form:
// the feature stands across the title from it, where it stood a few pixels from the badge as if it were part of it,
// and says under its figure what it is, in the words of its kind.
TEST_F(MultiplierPayBoxPlayTest, TheFeatureSaysWhatItIsAndStandsAcrossTheTitleFromTheChallengesBadge)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"likely_to_lapse": {"enabled": true, "total_spins": 50,
        "event_minutes": 0}}, "login": {"irka": {"ltl_reengagement": {"enabled": "true", "event_length": 0}}}})"));
    startToLobby();
    closeDialogs();
    ASSERT_TRUE(LikelyToLapse::instance());
    LikelyToLapse::instance()->gameKey = "morwissa01";
    LikelyToLapse::instance()->isSlotGameSelected = true;
    Screen::setSize({1024, 768});
    openMachine("morwissa01");
    waitUntilIdle();
    ASSERT_TRUE(SpinPanel::jxt()->ltlIcon) << "the spin panel shows the challenge's badge";
    server.force("morwissa01", "morwissa01_multiplier");
    tap("Go/Spin");
    const auto module = SlotBaseGame::instance()->sceneObject()->component<MultiplierPayBoxDisplayModule>();
    waitFor("the feature symbol", [&] { return module->featureSymbolPayBox->isShowing; }, 300);
    waitUntilIdle();
    frames(3);
    const std::string feature = module->getFeatureEnumName();
    const Ref<SceneObject> shownFeature = module->singleSymbolAnimator->sceneObject()->find(feature);
    ASSERT_TRUE(shownFeature);
    const std::string caption = shownFeature->find("Caption/Text")->component<Label>()->text();
    EXPECT_EQ(caption, feature == "BN" ? "BONUS SYMBOL" : feature == "TR" ? "TURNS SYMBOLS WILD" : "MULTIPLIER WILD");
    const std::optional<Bounds> badge = ThemedSidebarFit::screenRectOf(SpinPanel::jxt()->ltlIcon->sceneObject());
    const std::optional<Bounds> framed = drawnRectOf(module->featureSymbolPayBox);
    ASSERT_TRUE(badge && framed);
    if (badge->center.x > static_cast<float>(Screen::width()) / 2)
        EXPECT_LT(framed->max().x, static_cast<float>(Screen::width()) / 2) << "the feature across the title";
    EXPECT_TRUE(framed->max().x + 40 < badge->min().x || framed->min().x > badge->max().x + 40)
        << "the feature stands well clear of the badge";
    screenshot("morwissa01_feature_beside_the_challenge_1024.png");
    Screen::setSize({1280, 720});
    log.take();
}

// The feature's frame beside the last reel moves the lines' tag at that side out of its way: the tag at the other side
// moves with it, so that the two still read as a pair.
TEST_F(MultiplierPayBoxPlayTest, TheLinesTagsStandLevelThoughTheFeatureMovesTheOneBesideIt)
{
    startToLobby();
    openMachine("morwissa01");
    waitUntilIdle();
    const Ref<SceneObject> left = SpinPanel::instance()->sceneObject()->find("Sides/Tag0");
    const Ref<SceneObject> right = SpinPanel::instance()->sceneObject()->find("Sides/Tag1");
    ASSERT_TRUE(left && right);
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{1920, 1080}}) {
        SCOPED_TRACE(size.width);
        Screen::setSize(size);
        frames(3);
        const std::optional<Bounds> leftShown = ThemedSidebarFit::screenRectOf(left);
        const std::optional<Bounds> rightShown = ThemedSidebarFit::screenRectOf(right);
        ASSERT_TRUE(leftShown && rightShown);
        EXPECT_NEAR(leftShown->center.y, rightShown->center.y, 0.5f);
        screenshot("morwissa01_lines_tags_" + std::to_string(size.width) + ".png");
    }
    log.take();
}

// The bottles that pour the wild ribbons wait out of sight: at rest nothing of them lies over the reels or their
// frame, at either shape, where they hung over the frame's top and the first row's symbols.
TEST_F(MultiplierPayBoxPlayTest, NothingOfTheBottlesLiesOverTheReelsOrTheirFrameAtRest)
{
    startToLobby();
    openMachine("morwissa01");
    waitUntilIdle();
    const Ref<SceneObject> game = SlotBaseGame::instance()->sceneObject();
    const Ref<SceneObject> bottles = game->find("Bottles");
    const Ref<SceneObject> rim = game->find("Frame/Rim");
    ASSERT_TRUE(bottles && rim);
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        SCOPED_TRACE(size.width);
        Screen::setSize(size);
        frames(3);
        screenshot("morwissa01_bottles_at_rest_" + std::to_string(size.width) + ".png");
        const std::optional<Bounds> frame = ThemedSidebarFit::screenRectOf(rim);
        ASSERT_TRUE(frame);
        for (const Ref<Sprite>& sprite : bottles->componentsInChildren<Sprite>()) {
            if (!sprite->isActiveAndEnabled() || sprite->alpha() <= 0.02f)
                continue;
            const std::optional<Bounds> drawn = ThemedSidebarFit::screenRectOf(sprite->sceneObject());
            ASSERT_TRUE(drawn);
            EXPECT_TRUE(areApart(*drawn, *frame)) << sprite->sceneObject()->path() << " from " << drawn->min().y
                                                  << " to " << drawn->max().y << " lies over the frame";
        }
    }
    log.take();
}

TEST_F(MultiplierPayBoxPlayTest, ASpinWithoutAFeatureSymbolForgetsTheLastOneSoItsFourSymbolLinesKeepTheirPreWin)
{
    startToLobby();
    openMachine("morwissa01");
    waitUntilIdle();
    const Ref<Morwissa01> game = SlotBaseGame::instance()->sceneObject()->component<Morwissa01>();
    ASSERT_TRUE(game);
    game->featureName = "W2";
    game->outcome = makeShared<SlotOutcome>(JSON::parse(R"({"reevaluations": [{"feature_symbol": "TR"}]})"));
    game->showFeatureSymbol();
    EXPECT_EQ(game->featureName, "TR");
    game->featureName = "W2";
    game->outcome = makeShared<SlotOutcome>(JSON::parse(R"({"outcomes": []})"));
    game->showFeatureSymbol();
    EXPECT_EQ(game->featureName, "");
    EXPECT_EQ(game->currentFeature, MultiplierPayBoxDisplayModule::Feature::None);
}

// The machine is hidden while its bonus plays, which sets the feature beside the reels back to its first state; back
// from the bonus, the spin's feature stands there again until the next spin fades it.
TEST_F(MultiplierPayBoxPlayTest, BackFromABonusTheSpinsFeatureStillShows)
{
    startToLobby();
    openMachine("morwissa01");
    waitUntilIdle();
    server.force("morwissa01", "morwissa01_challenge");
    tap("Go/Spin");
    const auto module = SlotBaseGame::instance()->sceneObject()->component<MultiplierPayBoxDisplayModule>();
    waitFor("the spin's feature", [&] { return !module->singleSymbolAnimator->isInState("hidden"); }, 300);
    const std::string shown = module->singleSymbolAnimator->currentState().name();
    waitFor("the bonus", [] { return !SlotBaseGame::instance()->sceneObject()->isActive(); }, 300);
    waitUntilIdle();
    EXPECT_EQ(module->singleSymbolAnimator->currentState().name(), shown);
    EXPECT_FLOAT_EQ(
        module->singleSymbolAnimator->sceneObject()->find(module->getFeatureEnumName())->transform()->localScale().x,
        1);
    screenshot("morwissa01_feature_after_bonus.png");
}

} // namespace
} // namespace casino
