#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "games/grumpy01/Grumpy01ClickMePortalScript.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

namespace casino {
namespace {

/// The grumpy cat's portal of a left and a right banner.
class Grumpy01PortalTest : public GameTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        startToLobby();
        openMachine("grumpy01");
        waitUntilIdle();
    }

    static Ref<SceneObject> root(int index) { return SlotBaseGame::instance()->bannerRoots[index]; }

    LogRecorder log;
};

/// Of three roots the first and the third take a banner, set wiggling where the root stands, and the middle one stays
/// empty; the pick then reveals the other banner and the bonus plays to its end.
TEST_F(Grumpy01PortalTest, ThreeRootsTakeTheBannersOnTheFirstAndTheThird)
{
    ASSERT_EQ(SlotBaseGame::instance()->bannerRoots.count(), 3);
    server.force("grumpy01", "grumpy01_freespin");
    tap("Go/Spin");
    waitFor("the banners", [] { return root(2)->transform()->childCount() > 0; }, 30);
    EXPECT_EQ(root(0)->transform()->childCount(), 1);
    EXPECT_EQ(root(1)->transform()->childCount(), 0);
    for (const int index : {0, 2}) {
        const Ref<SceneObject> banner = root(index)->transform()->child(0)->sceneObject();
        const Vec3 offset = banner->transform()->position() - root(index)->transform()->position();
        // A row above the root, as the record adjusts it.
        EXPECT_NEAR(offset.x, 0, 1e-4) << index;
        EXPECT_NEAR(offset.y, 1.6, 1e-4) << index;
        EXPECT_TRUE(banner->component<Animator>()->isInState("pickme")) << index;
    }
    seconds(1);
    screenshot("grumpy01_portal.png");
    tap(find("Root2/Pick Me"));
    seconds(2);
    screenshot("grumpy01_portal_revealed.png");
    waitUntilIdle();
    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    EXPECT_TRUE(log.take().empty());
}

TEST_F(Grumpy01PortalTest, OneRootOffersNoBanner)
{
    List<Ref<SceneObject>>& roots = SlotBaseGame::instance()->bannerRoots;
    const List<Ref<SceneObject>> all = roots;
    roots = {all[0]};
    expectError("not enough banner roots");
    server.force("grumpy01", "grumpy01_freespin");
    tap("Go/Spin");
    waitFor("the portal", [] { return static_cast<bool>(SlotBaseGame::instance()->portal); }, 30);
    seconds(2);
    EXPECT_EQ(all[0]->transform()->childCount(), 0);
    EXPECT_NE(
        log.take().find("There are not enough banner roots set to have a left and right banner."), std::string::npos);
    roots = all;
}

} // namespace
} // namespace casino
