#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenRows.h"

namespace casino {

namespace {

class Nimsey01MoonTest : public GameTest {};

} // namespace

// The meadow's moon stands in the band between the top bar and the reels, and stays whole there at the height of its
// rise, on a wide screen and a squarer one.
TEST_F(Nimsey01MoonTest, TheMoonShowsWholeBelowTheTopBarEvenAsItRises)
{
    startToLobby();
    openMachine("nimsey01");
    waitUntilIdle();
    const Ref<SceneObject> moon = find("Meadow/Moon");
    ASSERT_TRUE(moon && moon->isActive());
    // The rise's keys swell the moon to this and back.
    constexpr float risenScale = 1.3f;
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        SCOPED_TRACE(size.width);
        Screen::setSize(size);
        frames(3);
        screenshot("nimsey01_moon_" + std::to_string(size.width) + ".png");
        const float barBottom = drawnAt(Overlay::instance()->top->sceneObject()->find("Bottom Edge")).y;
        const Vec3 restingScale = moon->transform()->localScale();
        moon->transform()->setLocalScale(restingScale * risenScale);
        const Span risen = screenRowsOf(moon);
        moon->transform()->setLocalScale(restingScale);
        ASSERT_FALSE(risen.empty());
        EXPECT_LE(risen.high, barBottom);
    }
    Screen::setSize({1280, 720});
}

} // namespace casino
