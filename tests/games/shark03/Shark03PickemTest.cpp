/*
 * Sets a fighter off towards a spot and checks the scale and rotation the game leaves on it. Each
 * case goes through `setOffTowards`, which spawns its own game and fighter, so no turn carries
 * over to the next case. The side shows in the sign of the x scale and the height in a turn about
 * z, which `expectTurn` compares with a tolerance.
 */
#include "games/shark03/Shark03Pickem.h"

#include "platform/math/Quat.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/SceneTest.h"

#include <cmath>

namespace casino {
namespace {

/// The shark's turn towards the first spot of its chase, from a fighter at the origin.
class Shark03PickemTest : public SceneTest {
public:
    /// The fighter after setting off towards a spot at `to`.
    Ref<Transform> setOffTowards(Vec3 to)
    {
        const Ref<Shark03Pickem> game = spawn<Shark03Pickem>();
        const Ref<SceneObject> fighter = SceneObject::create();
        const Ref<SceneObject> spot = SceneObject::create();
        fighter->transform()->setPosition({0, 0, 5});
        spot->transform()->setPosition(to);
        game->doSpecialOnFighterBeforeTween(fighter, spot);
        return fighter->transform();
    }

    static void expectTurn(const Ref<Transform>& fighter, float degrees, Vec3 axis)
    {
        // The agreement is the cosine of half the angle between the two turns, so 1e-4 lets them
        // differ by about 1.6 degrees.
        const Quat expected = Quat::angleAxis(degrees, axis);
        const Quat turned = fighter->localRotation();
        // A rotation and its negation are the same turn.
        const float agreement =
            std::abs(turned.x * expected.x + turned.y * expected.y + turned.z * expected.z + turned.w * expected.w);
        EXPECT_NEAR(agreement, 1, 1e-4) << "about " << axis.x << ", " << axis.y << ", " << axis.z;
    }
};

TEST_F(Shark03PickemTest, ASpotToTheRightOrRightOnTheFighterLeavesItAsItIs)
{
    // Both depths differ from the fighter's 5 and must add no turn. A sideways distance of zero
    // counts as right, not left.
    for (const Vec3 to : {Vec3{300, 0, 9}, Vec3{0, 0, -2}}) {
        const Ref<Transform> fighter = setOffTowards(to);
        EXPECT_EQ(fighter->localScale(), (Vec3{1, 1, 1}));
        EXPECT_EQ(fighter->localRotation(), Quat::identity());
    }
}

TEST_F(Shark03PickemTest, ASpotToTheLeftMirrorsTheFighterAndTurnsItOnlyTowardsTheSpotsHeight)
{
    const Ref<Transform> level = setOffTowards({-300, 0, 0});
    EXPECT_EQ(level->localScale(), (Vec3{-1, 1, 1}));
    EXPECT_EQ(level->localRotation(), Quat::identity());

    // The mirrored fighter faces along -x, so raising it towards (-200, 200) takes 45 degrees
    // about -z, against +z for one that isn't mirrored.
    const Ref<Transform> upAndLeft = setOffTowards({-200, 200, 0});
    EXPECT_EQ(upAndLeft->localScale(), (Vec3{-1, 1, 1}));
    expectTurn(upAndLeft, 45, {0, 0, -1});
}

TEST_F(Shark03PickemTest, ASpotUpAndToTheRightTurnsTheFighterAboutZ)
{
    const Ref<Transform> fighter = setOffTowards({200, 200, 0});
    EXPECT_EQ(fighter->localScale(), (Vec3{1, 1, 1}));
    expectTurn(fighter, 45, {0, 0, 1});
}

} // namespace
} // namespace casino
