#include "core/data/Data.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/UiRoot.h"
#include "platform/widgets/Widget.h"
#include "slots/display/BigWinWings.h"
#include "slots/display/Ted01BigWinEffect.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachinePlayTest.h"
#include "ui/WidgetExt.h"

#include <algorithm>

namespace casino {

namespace {

// The developer's B key brings the big win, as a tester would ask for it.
TEST_F(MachinePlayTest, TeddysShadowFadesInToAQuarterBehindTheBigWinAndOutWithIt)
{
    enter("ted01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    waitFor("the machine", isMachineIdle);
    Data::debugMode = true;
    pressKey(KeyCode::B);
    Data::debugMode = false;
    waitFor("the big win", [&] { return static_cast<bool>(game->bigWinSceneObject); });
    const Ref<Ted01BigWinEffect> effect = game->bigWinSceneObject->component<Ted01BigWinEffect>();
    ASSERT_TRUE(effect);
    ASSERT_TRUE(effect->tedShadow);
    // The kit draws the shadow with widgets, which must fade with it as well as any renderer.
    const List<Ref<Widget>> parts = effect->tedShadow->componentsInChildren<Widget>();
    ASSERT_FALSE(parts.empty());
    seconds(1.5);
    for (const Ref<Widget>& part : parts)
        EXPECT_NEAR(part->alpha(), 0.25f, 0.01f);
    screenshot("ted01_big_win_shadow.png");
    waitUntilIdle();
    expectCreditsAgree();
}

/// The brightest of a pixel's colours, at the median of points down both side strips that a 4:3 middle leaves.
int sideStripBrightness(const Image& picture)
{
    List<int> values;
    for (const int x : {30, picture.width() - 30}) {
        for (int y = 150; y <= picture.height() - 150; y += 40) {
            const Pixel pixel = picture.at(x, y);
            values.push_back(std::max({pixel.r, pixel.g, pixel.b}));
        }
    }
    std::ranges::sort(values);
    return values[values.count() / 2];
}

// A machine with side panels of its own brings them to its big win on a wide screen, and takes them away with it.
// They stand under the big win, whose dim darkens them with the rest of the window rather than leaving pale strips.
class WideBigWinTest : public MachinePlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(WideBigWinTest, HasTheMachinesWingsBesideItUnderItsDim)
{
    // The wings come only where a 4:3 middle leaves strips beside it.
    Screen::setSize({1280, 720});
    const std::string key = GetParam();
    enter(key);
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    server.force(key, "big_win");
    tap("Go/Spin");
    waitFor("the big win", [&] { return static_cast<bool>(game->bigWinSceneObject); });
    const auto wingsShown = [] {
        return WidgetExt::uiRoot ? WidgetExt::uiRoot->componentInChildren<BigWinWings>() : Ref<BigWinWings>();
    };
    const Ref<BigWinWings> wings = wingsShown();
    ASSERT_TRUE(wings);
    for (const Ref<MeshRenderer>& side : {wings->leftMeshFilter, wings->rightMeshFilter}) {
        ASSERT_TRUE(side->material());
        EXPECT_EQ(
            side->material()->getTexture("_MainTex")->name, "Games/" + key + "/" + key + "/Images/" + key + "_wings");
    }
    seconds(1);
    screenshot(key + "_big_win_wings.png");
    // The dim is a deep violet at four fifths; the wings' art is lighter than that anywhere.
    EXPECT_LT(sideStripBrightness(Screen::capture()), 90) << "the side strips are dimmed";
    waitUntilIdle();
    EXPECT_FALSE(wingsShown()) << "the wings go with the big win";
    expectCreditsAgree();
}

// A window that draws ten frames a second, as on a loaded machine, stretches the few frames that the outro's own waits
// run on after its animation into a third of a second or more: the wings, which lie outside the effect, fade with its
// dim and are gone in the frame that the dim is, rather than standing over the machine's sides after it.
TEST_P(WideBigWinTest, TakesItsWingsAwayWithItsDimInASlowWindow)
{
    Screen::setSize({1280, 720});
    const std::string key = GetParam();
    enter(key);
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    frameSeconds = 0.1;
    const auto dim = [&] {
        const Ref<SceneObject> sheet = game->bigWinSceneObject ? game->bigWinSceneObject->find("Stage/Dim") : nullptr;
        return sheet && sheet->isActive() ? sheet->component<Sprite>()->alpha() : 0.0f;
    };
    const auto wingsShown = [] {
        const Ref<BigWinWings> wings =
            WidgetExt::uiRoot ? WidgetExt::uiRoot->componentInChildren<BigWinWings>() : Ref<BigWinWings>();
        float shown = 0;
        for (const Ref<MeshRenderer>& side :
            {wings ? wings->leftMeshFilter : nullptr, wings ? wings->rightMeshFilter : nullptr})
            shown = side && side->material() ? std::max(shown, side->material()->color().a) : shown;
        return shown;
    };
    int framesWithWingsUnderTheDim = 0;
    int framesOfWingsAfterTheDim = 0;
    bool hasDimmed = false;
    afterEachFrame = [&] {
        if (!game->bigWinSceneObject)
            return;
        const float dimmed = dim();
        hasDimmed = hasDimmed || dimmed > 0.5f;
        framesWithWingsUnderTheDim += dimmed > 0.5f && wingsShown() > 0.99f ? 1 : 0;
        framesOfWingsAfterTheDim += hasDimmed && dimmed < 0.01f && wingsShown() > 0.01f ? 1 : 0;
    };
    server.force(key, "big_win");
    tap("Go/Spin");
    waitUntilIdle();
    afterEachFrame = {};
    EXPECT_GT(framesWithWingsUnderTheDim, 10) << "the wings stand whole beside the big win while it dims the window";
    EXPECT_EQ(framesOfWingsAfterTheDim, 0) << "the wings stand over the machine's sides once the dim has gone";
    expectCreditsAgree();
}

INSTANTIATE_TEST_SUITE_P(Machines, WideBigWinTest, testing::Values("forest01", "pb01"));

} // namespace

} // namespace casino
