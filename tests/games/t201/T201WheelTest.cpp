/*
 * Spins an eight-slice drum to a dealt slice and checks where it rests, what it pays and what can
 * be seen on it. A credit slice ends the bonus, while an odd one swaps the wheel for a board of
 * picks. The base class takes the machine's names and timings from the constructor, and `deal`
 * adds the pay tables before it deals the slice. The last test works on the placing arithmetic
 * alone, without a machine.
 */
#include "games/t201/T201Wheel.h"
#include "bonus/wheel/DrumSlices.h"
#include "bonus/wheel/SwipeableWheel3d.h"
#include "core/text/CommonText.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "tests/support/CharacterWheelTest.h"
#include "tests/support/Layering.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

#include <cmath>

namespace casino {
namespace {

/// The getaway drum: credit slices 0, 2, 4, 6 and a face on each odd slice; pool n's pick'em pays n times 100.
class T201WheelTest : public CharacterWheelTest<T201Wheel> {
public:
    T201WheelTest()
        : CharacterWheelTest({.machine = "t201",
              .scene = "machines/t201/drum_wheel",
              .payTable = "t2_drum",
              .slices = 8,
              .bonusGamePrefix = "pool_",
              .pickemPrefix = "t2_common_pickem_",
              .pickems = 4,
              .pickSettle = 1.6f})
    {
    }

    void deal(int slice, const std::string& picks = "", const std::string& reveals = "")
    {
        addWheelTables([](int table) { return table * 100; });
        dealSlice(slice, picks, reveals);
    }

    float drumOffset() const
    {
        // Turning the drum is seen as a shift of its texture, where a full round is 1 and a slice
        // 1/8.
        return stage()->find("Wheel/Drum")->component<Renderer>()->material()->mainTextureOffset.x;
    }
};

TEST_F(T201WheelTest, SliceZeroRestsAtOffsetSevenEighthsAndItsCreditsArePaidAtTheBonusMultiplier)
{
    deal(0);
    // One slice is 360 / 8 = 45 degrees, so slice 0 rests one slice back from zero. On the texture
    // that is -1/8, which wraps round to the 0.875 checked below.
    EXPECT_EQ(game->stopAngle(), -45);
    screenshot("t201_drum.png");
    tap(stage()->find("Wheel/Spin"));
    EXPECT_FALSE(game->component<SwipeableWheel3d>()) << "no swipe can spin the drum again during the start";
    waitFor("the end", [&] { return hasEnded(); }, 40);
    EXPECT_NEAR(drumOffset(), 0.875f, 0.001f);
    EXPECT_EQ(presenter->currentPayout, scaled(100));
    // Credits from the drum are left for the presenter to multiply. The picks of a pool are not,
    // as the next test shows.
    EXPECT_TRUE(presenter->useMultiplier);
}

TEST_F(T201WheelTest, SliceThreeOpensPoolThreeWhosePicksArePaidAsTheyAddUp)
{
    // Three picks and six reveals fill a board of nine, from which slots 0, 4 and 8 are picked.
    deal(3, R"("c1", "p1", "c2")", R"("c1", "c2", "c1", "c2", "c1", "c2")");
    tap(stage()->find("Wheel/Spin"));
    waitFor("the pool's picks", [&] { return stage()->find("Pickem")->isActive(); }, 40);
    EXPECT_EQ(game->correctPool(), 3);
    EXPECT_FALSE(stage()->find("Wheel")->isActive());
    EXPECT_FALSE(presenter->useMultiplier);
    pickSlot(0);
    pickSlot(4);
    seconds(2);
    screenshot("t201_pool.png");
    pickSlot(8);
    waitFor("the end", [&] { return hasEnded(); }, 30);
    EXPECT_EQ(presenter->currentPayout, scaled(30) * 2 + pooled(400) + scaled(70) * 2);
}

// A prize is written a digit a line, and even one of eight digits, as the highest bets show, keeps within the drum.
TEST_F(T201WheelTest, APrizeOfEightDigitsKeepsWithinTheDrum)
{
    deal(0);
    const std::optional<Bounds> drum = ThemedSidebarFit::screenRectOf(stage()->find("Wheel/Drum"));
    ASSERT_TRUE(drum);
    int seen = 0;
    for (const Ref<Label>& prize : stage()->find("Wheel/Values")->componentsInChildren<Label>()) {
        prize->setText(CommonText::makeVertical("30000000"));
        // The new text must be laid out before its size is measured.
        frames(1);
        // The column's height as laid out, about where the label stands.
        const std::optional<Bounds> at = ThemedSidebarFit::screenRectOf(prize->sceneObject());
        const std::optional<float> pixels = ThemedSidebarFit::pixelsPerParentUnit(prize->sceneObject());
        // Prizes that lie wholly to the left or right of the drum are passed over, as are those
        // without a place on the screen.
        if (!at || !pixels || at->max().x < drum->min().x || at->min().x > drum->max().x)
            continue;
        // The text's height relative to its size, times that size, times the pixels to a unit:
        // with 8, 20 and 0.5 the column would be 80 pixels high. The size may be negative, hence
        // the absolute value.
        const float height = prize->relativeSize().y * std::abs(prize->size().y) * *pixels;
        const Bounds printed{at->center, {at->size.x, height, 0}};
        ++seen;
        EXPECT_GE(printed.min().y, drum->min().y - 1) << "The prize runs past the drum's foot.";
        EXPECT_LE(printed.max().y, drum->max().y + 1) << "The prize runs past the drum's top.";
    }
    screenshot("t201_drum_long_prizes.png");
    // Without this the test would pass with no prize checked at all, since the loop can skip them
    // all.
    EXPECT_GT(seen, 0) << "A prize shows on the drum.";
}

// While the pool's picks wait, one of them shakes now and then under a sheen that shows over its picture.
TEST_F(T201WheelTest, AShakingPicksSheenShowsOverIt)
{
    deal(3, R"("c1", "p1", "c2")", R"("c1", "c2", "c1", "c2", "c1", "c2")");
    tap(stage()->find("Wheel/Spin"));
    waitFor("the pool's picks", [&] { return stage()->find("Pickem")->isActive(); }, 40);
    // Looked up afresh at each call, because the sheen comes and goes during the wait. The result
    // is null as long as no pick carries an effect.
    const auto sheen = [&]() -> Ref<SceneObject> {
        for (const Ref<SceneObject>& slot : stage()->find("Pickem/Board")->children()) {
            for (const Ref<Transform>& child : slot->find("Pick")->transform()->children()) {
                if (child->sceneObject()->component<VisualEffectComponent>())
                    return child->sceneObject();
            }
        }
        return nullptr;
    };
    waitFor("a sheen", [&] { return static_cast<bool>(sheen()); }, 10);
    // Its sparkles take a moment to come.
    seconds(0.5);
    screenshot("t201_pick_sheen.png");
    // The object's presence proves little, since a pick drawn over it would hide it. What counts
    // is the number of pixels it changes on the screen.
    EXPECT_GT(pixelsShownBy({sheen()}), 50) << "The sheen is hidden behind the pick it shines on.";
}

TEST(DrumSlicesPlace, ASliceRestsMidWindowAtItsOwnOffsetAndWrapsRoundTheDrum)
{
    // Slice s rests at offset ((s + 7) % 8) / 8: slice 0 at 0.875, slice 1 at 0, slice 3 at 0.25.
    // There its place is 0, the middle of the window.
    for (int slice = 0; slice < 8; ++slice)
        EXPECT_NEAR(DrumSlices::placeOf(slice, 8, ((slice + 7) % 8) / 8.0f, 0.375f), 0, 1e-5f) << slice;
    // The window of 0.375 is three slices wide, so a neighbour stands 0.125 / 0.375 = 1/3 from the
    // middle. Slice 1 rests at 0, and only by wrapping round is that 0.125 past 0.875 rather than
    // 0.875 before it.
    EXPECT_NEAR(DrumSlices::placeOf(1, 8, 0.875f, 0.375f), 1 / 3.0f, 1e-5f) << "the next slice stands to the right";
    EXPECT_NEAR(DrumSlices::placeOf(7, 8, 0.875f, 0.375f), -1 / 3.0f, 1e-5f) << "the one before it to the left";
}

} // namespace
} // namespace casino
