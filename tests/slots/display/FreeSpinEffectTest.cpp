#include "slots/display/FreeSpinEffect.h"
#include "platform/animation/Paint.h"
#include "platform/base/DataNode.h"
#include "platform/templates/Templates.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

using FreeSpinEffectTest = SceneTest;

// The spins won during a run are told on a plate over the reels that comes and goes with its words: it never stands
// as an empty dark box while they fade in or after they have faded out.
TEST_F(FreeSpinEffectTest, TheAddedSpinsPlateFadesWithItsWords)
{
    const auto added =
        platform::Templates::build("Added Spins", DataNode::parse(R"({"extends": "kit/slots/added_spins"})"));
    const Ref<SceneObject> effectObject = instantiate(added);
    const Ref<FreeSpinEffect> effect = effectObject->component<FreeSpinEffect>();
    ASSERT_TRUE(effect);
    const List<platform::Paint> paints = platform::Paint::within(effectObject->find("Stage/Plate"));
    ASSERT_FALSE(paints.empty());
    const platform::Paint& plate = paints.front();
    effect->StartCoroutine(effect->startTextAnimation(FreeSpinEffect::AnimationType::SpinIncrease, 4));

    seconds(0.1);
    EXPECT_LT(plate.color().a, 0.5f) << "while the words come in";
    seconds(0.5);
    EXPECT_GT(plate.color().a, 0.9f) << "while the words are read";
    seconds(0.45);
    EXPECT_LT(plate.color().a, 0.5f) << "while the words go";
}

} // namespace
} // namespace casino
