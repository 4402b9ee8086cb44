#include "platform/base/StaticHeld.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

int heldInMemory = 0;

class HeldProbe : public Component {
public:
    HeldProbe() { ++heldInMemory; }
    ~HeldProbe() override { --heldInMemory; }

    static void describe(Description<HeldProbe>&) {}

    int total = 0;
};

REGISTER_COMPONENT(HeldProbe, Component);

StaticHeld<HeldProbe> lastProbe;
StaticHeld<HeldProbe> otherProbe;

using StaticHeldTest = SceneTest;

// A static handle keeps a destroyed target readable until the reset, which frees it and all it holds; a live target
// and a plain Held handle are left as they are.
TEST_F(StaticHeldTest, AResetLetsGoOfATargetThatIsGoneAndOfNoOther)
{
    const int before = heldInMemory;
    lastProbe = spawn<HeldProbe>();
    lastProbe->total = 7;
    otherProbe = spawn<HeldProbe>();
    destroy(lastProbe->sceneObject());
    frames();

    EXPECT_FALSE(lastProbe);
    EXPECT_EQ(lastProbe->total, 7);
    EXPECT_EQ(heldInMemory, before + 2);

    EXPECT_EQ(letGoOfDestroyedStaticTargets(), 1);
    EXPECT_FALSE(lastProbe.isSet());
    EXPECT_TRUE(otherProbe);
    EXPECT_EQ(heldInMemory, before + 1);

    const Held<HeldProbe> plain = otherProbe;
    destroy(otherProbe->sceneObject());
    frames();
    otherProbe = nullptr;
    EXPECT_EQ(letGoOfDestroyedStaticTargets(), 0);
    EXPECT_EQ(plain->total, 0);
}

TEST_F(StaticHeldTest, ACopyIsListedForAsLongAsItLives)
{
    const int listed = staticHeldHandles().count();
    {
        const StaticHeld<HeldProbe> copy = lastProbe;
        EXPECT_EQ(staticHeldHandles().count(), listed + 1);
    }
    EXPECT_EQ(staticHeldHandles().count(), listed);
}

} // namespace
} // namespace casino
