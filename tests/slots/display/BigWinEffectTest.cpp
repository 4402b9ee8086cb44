#include "slots/display/BigWinEffect.h"
#include "platform/base/DataNode.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Templates.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

using BigWinEffectTest = SceneTest;

// The effect fades in and out as a whole, but leaves alone what its template lists, and at the end stops the
// particles that it found when it came up, so that none is left spraying over the machine as it fades.
TEST_F(BigWinEffectTest, ItFadesAllButTheListedObjectsAndStopsItsParticlesAtTheEnd)
{
    const auto effectTemplate = platform::Templates::build("Big Win", DataNode::parse(R"({
        "components": { "BigWinEffect": { "fadingObjectsToIgnore": ["Glare"] } },
        "children": {
            "Plate": { "components": { "MeshRenderer": { "size": [100, 100] } } },
            "Glare": { "components": { "MeshRenderer": { "size": [100, 100] } } },
            "Sparkle": { "extends": "kit/sparkle", "with": { "area": [100, 100], "rate": 10 } }
        }
    })"));
    const Ref<SceneObject> effectObject = instantiate(effectTemplate);
    const Ref<BigWinEffect> effect = effectObject->component<BigWinEffect>();
    int64_t paid = 0;
    effect->payout = 5'000;
    effect->bigWinEndCallback = {effect, [&paid](int64_t payout) { paid = payout; }};
    const auto alphaOf = [&effectObject](const char* name) {
        return effectObject->find(name)->component<Renderer>()->material()->color().a;
    };
    const Ref<Particles> sparkle = effectObject->find("Sparkle")->componentInChildren<Particles>();
    ASSERT_TRUE(sparkle);

    seconds(0.5);
    EXPECT_GT(alphaOf("Plate"), 0.1f);
    EXPECT_LT(alphaOf("Plate"), 0.99f);
    EXPECT_FLOAT_EQ(alphaOf("Glare"), 1);
    seconds(0.6);
    EXPECT_FLOAT_EQ(alphaOf("Plate"), 1);
    EXPECT_TRUE(effect->isAnimating);

    effect->StartCoroutine(effect->endBigWin());
    seconds(2.5);
    EXPECT_FALSE(sparkle->emissionEnabled);
    EXPECT_LT(alphaOf("Plate"), 0.9f);
    EXPECT_FLOAT_EQ(alphaOf("Glare"), 1);
    seconds(1);
    EXPECT_FALSE(effect->isAnimating);
    EXPECT_EQ(paid, 5'000);
}

} // namespace
} // namespace casino
