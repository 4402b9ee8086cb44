#include "slots/display/BigWinEffect.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Templates.h"
#include "tests/support/SceneTest.h"

#include <string>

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

// An outro of animation steps ends in the frame that its steps are over, not a few frames later as the list's own waits
// run out, so that nothing the effect brought outlasts its animation; a step that is to last longer than its state
// holds the end until its own time is up.
TEST_F(BigWinEffectTest, ItsOutroEndsInTheFrameThatItsStepsAreOver)
{
    frameSeconds = 0.1;
    struct Case {
        float durationOverride;
        int fewestFrames;
        int mostFrames;
    };
    // The state lasts 0.4 s, four frames, and the animator holds it a frame after its end.
    for (const Case& expected : {Case{0, 4, 5}, Case{0.4f, 4, 5}, Case{1, 10, 12}}) {
        SCOPED_TRACE(expected.durationOverride);
        std::string source = R"({
            "components": {
                "BigWinEffect": { "skipFadeIn": true, "outroAnims": [{ "targetAnimator": ".", "ANIMATION_NAME": "outro",
                    "isBlockingModule": true, "durationOverride": DURATION }] },
                "Animator": { "states": { "outro": { "length": 0.4, "tracks": { "Plate.alpha": [1, 0] } } } }
            },
            "children": { "Plate": { "components": { "MeshRenderer": { "size": [100, 100] } } } }
        })";
        source.replace(source.find("DURATION"), 8, std::to_string(expected.durationOverride));
        const auto effectTemplate = platform::Templates::build("Big Win", DataNode::parse(source));
        const Ref<SceneObject> effectObject = instantiate(effectTemplate);
        const Ref<BigWinEffect> effect = effectObject->component<BigWinEffect>();
        const Ref<Animator> animator = effectObject->component<Animator>();
        bool isPaid = false;
        effect->bigWinEndCallback = {effect, [&isPaid](int64_t) { isPaid = true; }};
        frames();
        effect->StartCoroutine(effect->endBigWin());
        ASSERT_TRUE(runUntil({effect, [&] { return animator->isInState("outro"); }}, 5));
        int outroFrames = 0;
        for (; !isPaid && outroFrames < 30; ++outroFrames)
            frames();
        EXPECT_GE(outroFrames, expected.fewestFrames);
        EXPECT_LE(outroFrames, expected.mostFrames);
        destroy(effectObject);
        frames();
    }
}

} // namespace
} // namespace casino
