/*
 * Spawns text, coin, particle, fade and animation effects from JSON, lets time pass with seconds()
 * or frames(), and checks what is left on the objects. The checks sit shortly before or after the
 * moment an effect should change, so the durations in the JSON and the waits in the code must be
 * altered together. EffectUser is the helper that supplies a coroutine host, a list of animation
 * steps and a receiver for link taps. The last test checks no values: it runs many effects side by
 * side and takes screenshots.
 */
#include "media/text/effects/LabelCycler.h"
#include "media/text/links/HyperLinkData.h"
#include "media/text/links/HyperLinker.h"
#include "media/text/links/LinkMarkup.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "tests/support/UiTest.h"
#include "ui/animation/AnimationListController.h"
#include "ui/effects/coins/CoinScript.h"
#include "ui/effects/fades/FadeInAnOut.h"
#include "ui/effects/particles/ParticleTrailController.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

namespace casino {
namespace {

// Gives the tests a component they can put in JSON. The names in describe() are the contract:
// "steps" fills the animation list from the template, and "linkClicked" is the functionName that
// the HyperLinker is given, so renaming either means changing the JSON too.
class EffectUser : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<EffectUser>& type)
    {
        type.field("steps", &EffectUser::steps).method("linkClicked", &EffectUser::linkClicked);
    }

    // The tapped object must carry a HyperLinkData, because its action is read without a check.
    void linkClicked(Ref<SceneObject> link) { action = link->component<HyperLinkData>()->action; }

    AnimationListController::AnimationInformationList steps;
    std::string action;
};

REGISTER_COMPONENT(EffectUser, RuxoCoroutineBehaviour);

using EffectsTest = UiTest;

TEST_F(EffectsTest, AnAnimationListWaitsOnlyForItsBlockingSteps)
{
    // The first step blocks for 0.5 delay + 1 duration = 1.5 s, so the list must still run at 1.4
    // s and be done at 1.7 s. The second step does not block, yet it must still play after the
    // list has finished.
    const auto user = spawnUi(R"({"components": {"Animator": {}, "EffectUser": {"steps": [
            {"targetAnimator": ".", "delay": 0.5, "durationOverride": 1, "isBlockingModule": true},
            {"targetAnimator": ".", "ANIMATION_NAME": "late", "delay": 3}]}}})")
                          ->component<EffectUser>();
    const auto list = user->StartCoroutine(AnimationListController::playListOfAnimationInformation(user->steps));
    seconds(1.4);
    EXPECT_FALSE(list->isFinished());
    seconds(0.3);
    EXPECT_TRUE(list->isFinished());
    // The wait ends at about 3.7 s. The delay of 3 is met only if it counts from the start of the
    // list; counted from the end of the first step it would fall at 4.5 s and the test would fail.
    EXPECT_TRUE(runUntil([&] { return user->component<Animator>()->isInState("late"); }, 2));
}

TEST_F(EffectsTest, AVisualEffectLastsAsLongAsItsParticlesAndThenLingers)
{
    const auto effect = spawnUi(R"({"components": {"Particles": {"duration": 2},
            "VisualEffectComponent": {"playOnCreate": true, "finishTime": 1}}})")
                            ->component<VisualEffectComponent>();
    // Particles last 2 s and finishTime adds 1 s. At 2.5 s the effect has stopped playing but
    // still exists; at 3.1 s it has destroyed itself and the reference turns false.
    seconds(2.5);
    // An ASSERT, because the next line dereferences the effect.
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->IsPlaying());
    seconds(0.6);
    EXPECT_FALSE(effect);
}

TEST_F(EffectsTest, ACoinFliesToItsGoalAndLeavesNothing)
{
    // Counted before the coin is made, so that the comparison at the end shows up anything the
    // coin or its flight left in the scene.
    const int objects = Scenes::objectCount();
    const auto coin = CoinScript::create(uiCamera->transform(), {}, {0, 0, -100});
    coin->StartCoroutine(coin->flyTo({200, 100}, 1));
    seconds(1.1);
    // The goal is given as x and y only, and the coin keeps the z of -100 it was created with.
    EXPECT_EQ(coin->transform()->localPosition(), (Vec3{200, 100, -100}));
    coin->destroy();
    // Leaves time for the destruction to take effect before the objects are counted again.
    seconds(1);
    EXPECT_EQ(Scenes::objectCount(), objects);
}

TEST_F(EffectsTest, ATrailCallsBackOnArrivalAndReusesItsCopies)
{
    const auto trail = spawnUi(R"({"extends": "kit/trail"})")->component<ParticleTrailController>();
    int arrivals = 0;
    // Runs one whole flight and returns the number of objects afterwards. The 2 s must outlast the
    // flight, or the count would be taken halfway and the arrival missed.
    const auto fly = [&] {
        trail->StartCoroutine(trail->animateParticleTrail({}, {0.5f, 0, 0}, trail->transform(), [&] {
            ++arrivals;
            // The callback has to hand back a routine; an empty one adds no further work after the
            // arrival.
            return Routine();
        }));
        seconds(2);
        return Scenes::objectCount();
    };
    // The baseline is taken after the first flight, since that one may create the copies. A second
    // flight that made new ones would raise the count.
    const int objects = fly();
    EXPECT_EQ(fly(), objects);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(EffectsTest, AOneShotCrossFadeStopsOnItsSecondGroup)
{
    const auto root = spawnUi(R"({"components": {"FadeInAnOut": {"isOneShot": true,
            "group1": {"extends": "kit/icon"}, "group2": {"extends": "kit/icon"}}}})");
    seconds(1.5);
    // No durations are set in the JSON, so this halfway point rests on the component's defaults:
    // at 1.5 s the second group should be about half visible.
    EXPECT_NEAR(root->find("group2")->component<Sprite>()->alpha(), 0.5f, 0.05f);
    seconds(4);
    // At 5.5 s the first group is switched off, not merely transparent, and the second has stayed
    // at full alpha instead of fading back.
    EXPECT_FALSE(root->find("group1")->isActive());
    EXPECT_EQ(root->find("group2")->component<Sprite>()->alpha(), 1);
}

TEST_F(EffectsTest, ACyclerStoppedInMidFadeShowsOneLabel)
{
    const auto cycler = spawnUi(R"({"components": {"LabelCycler": {"displayDuration": 1, "fadeDuration": 0.9,
            "labels": {"extends": "kit/text", "repeat": {"count": 3}}}}})")
                            ->component<LabelCycler>();
    // Labels show for 1 s and fade for 0.9 s, so 1.1 s falls inside the first fade, which runs
    // from 1 to 1.9 s.
    seconds(1.1);
    cycler->stopTransition(2);
    // Longer than a full display and fade of 1.9 s, so a cycler that was still running would have
    // moved on and left label 2.
    seconds(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cycler->labels[i]->alpha(), i == 2 ? 1 : 0);
}

TEST_F(EffectsTest, ALinkThatWrapsCanBeTappedOnBothLines)
{
    const auto root = spawnUi(R"({"components": {"EffectUser": {}}, "children": {"Text": {"scale": 40, "components": {
            "Label": {"lineWidth": 320}, "HyperLinker": {"label": ".", "functionName": "linkClicked"}}}}})");
    // At a line width of 320 the link breaks between its two words. Each half then gets its own
    // tap object, named "Collider: " plus the words on that line.
    root->componentInChildren<HyperLinker>()->setLabelText(R"(Read the <link action="TERMS">small print</link>)");
    frames(2);
    for (const char* half : {"Collider: small", "Collider: print"}) {
        // Cleared before each tap, so the second half cannot pass on the action left by the first.
        root->component<EffectUser>()->action.clear();
        ASSERT_TRUE(root->findDescendant(half)) << half;
        tap(root->findDescendant(half));
        // The markup says "TERMS", but the action arrives in lower case.
        EXPECT_EQ(root->component<EffectUser>()->action, "terms");
    }
}

TEST(LinkMarkup, MalformedMarkupStaysAsItIs)
{
    // In turn: a closing tag without an opening one, a tag that never ends, a link that is never
    // closed, a closing tag inside an opening one, and empty text. Each must come back unchanged
    // as plain text.
    for (const char* text : {"</link> a <link b", "<link action=\"x\">open", "<link </link>", ""})
        EXPECT_EQ(LinkMarkup::parse(text, "<link ", "action=\"").plainText, text);
    // A link without an action attribute is still a link; its action is just empty.
    EXPECT_EQ(LinkMarkup::parse("<link id=1>a</link>", "<link ", "action=\"").links[0].action, "");
}

// Every effect that needs no code to drive it runs from one template, in each shape of screen.
TEST_F(EffectsTest, TheGalleryRunsWithoutAFault)
{
    // "." points at the component's own object and "../Name" at a sibling, so renaming a child
    // such as "Styled" or "Shadow" also means changing the paths of those that refer to it.
    // EmptyArc is given no text of its own, unlike Arc.
    const auto gallery = spawnUi(R"({"children": {
          "Arc": {"extends": "kit/title", "position": [-330, 150], "with": {"text": "ROUND WE GO", "size": 40}, "components": {"SdfTextArc": {"radius": 110}}},
          "EmptyArc": {"extends": "kit/text", "components": {"SdfTextArc": {"radius": 110}}},
          "Jiggle": {"extends": "kit/title", "position": [0, 280], "with": {"text": "JIGGLE", "size": 60}, "components": {"SdfTextJiggle": {"animateNow": true}, "SdfTextFader": {"labels": ["."], "alpha": 0.7}}},
          "Wave": {"extends": "kit/title", "position": [0, 190], "with": {"text": "WAVE WAVE", "size": 40}, "components": {"SdfTextThrobWave": {"animateNow": true, "waveDuration": 1.2}}},
          "Plate": {"extends": "kit/card", "position": [330, 250], "components": {"UIStretchSdfText": {"sprite": ".", "label": "../Link", "pixelOffset": [60, 50]}}},
          "Link": {"extends": "kit/text", "position": [330, 250], "with": {"text": "A <link action=\"x\">link</link>", "size": 36},
            "components": {"SdfTextHyperLinker": {"label": "."}, "TouchArea": {}, "SdfTextBoxColliderStretcher": {"label": ".", "collider": "."}, "SdfTextStyler": {}}},
          "Shadow": {"extends": "kit/inset", "position": [330, 130], "components": {"LabelShadow": {"label": "../Styled", "padding": [60, 50]}}},
          "Styled": {"position": [330, 130], "scale": 44, "components": {"UILabelMultipleEffects": {"text": "Two effects", "depth": 9},
            "UILabelMultipleEffectsStyle": {"color": "#ffd34e", "effect": "Outline", "effectDistanceX": 2, "effectDistanceY": 2, "effect2": "Shadow", "effectDistanceY2": 5, "effectColor2": "#ff4fa3"},
            "UILabelMultipleEffectsStyler": {"style": "."}}},
          "Outline": {"extends": "kit/label", "position": [4, 86], "with": {"color": "#ff4fa3", "depth": 1}, "components": {"UILabelMaxSizeStretcher": {"label": ".", "targetSprite": "../Shadow"}}},
          "Multi": {"extends": "kit/label", "position": [0, 90], "with": {"text": "Multi"}, "components": {"MultiLabel": {"outlineLabels": ["../Outline"]}, "OscillateText": {"enabled": false}}},
          "Line": {"position": [-330, 0], "components": {"RuxoUILineSprite": {"image": "White", "color": "#2fb43c", "width": 18, "aaWidth": 3, "points": [[0, 0], [80, 60], [160, -20], [240, 40]]}}},
          "Stacks": {"position": [330, -60], "components": {"CoinStacker": {"stackData": ["3 5", "2 4"], "coinSpriteTemplate": {"template": true, "extends": "kit/icon", "with": {"icon": "Coin Horizontal Small"}}}}},
          "Fan": {"position": [0, -50], "components": {"UIRotationGrid": {"rotationAxis": "Z"}, "RotateObject": {"eulerAngles": [0, 0, 40]}, "ThrobObject": {"scale": 1.2}},
            "children": {"Arm": {"repeat": {"count": 6}, "children": {"Star": {"extends": "kit/icon", "with": {"icon": "⭐", "size": 40}, "position": [0, 55]}}}}},
          "Mover": {"extends": "kit/icon", "position": [-400, -230], "with": {"size": 70}, "components": {"TranslateBetween": {"eulerAnglesOne": [0, 0.05], "eulerAnglesTwo": [0, -0.05]}, "RotateBetween": {"eulerAnglesOne": [0, 0, 30], "eulerAnglesTwo": [0, 0, -30]}, "AnimatedGoAlpha": {"alpha": 0.6}}},
          "Popper": {"extends": "kit/icon", "position": [-300, -230], "with": {"size": 10}, "components": {"AwesomeTweenScript": {"curveType": "BOUNCE", "endScale": 80, "endColor": "#80ff80"}, "BlinkingUISprite": {"onDuration": 2}}},
          "Scroll": {"position": [-150, -230], "components": {"MeshRenderer": {"texture": "🍒", "size": [140, 90]}, "ScrollUV": {}, "EllipticalMeshWarp": {}, "ColorCycler": {"speed": 1}}},
          "Pan": {"position": [20, -230], "scale": 90, "components": {"MeshRenderer": {"texture": "🍀"}, "UVManipulator": {"controlTransform": {"scale": 0.5, "rotation": 20}}, "ColorCyclerUnlitGuiTexture": {"speed": 1, "colors": ["#ffffff", "#ffff00"]}, "fadeReels": {"fadeInOnStart": true}}},
          "Spawner": {"position": [200, -230], "components": {"VfxSpawner": {"looping": true, "waitTimeMax": 0.4, "vfxTemplate": {"template": true, "extends": "kit/sparkle", "with": {"area": [80, 80]},
            "components": {"VisualEffectComponent": {"scale": 1}, "VfxAnimationSegmenter": {"playTimes": [0.5]}, "AutoDestroyParticleSystem": {}, "LoopingParticleWithDelay": {}}}}}},
          "Adder": {"position": [380, -230], "components": {"AddTemplateChild": {"childTemplate": "@Templates/Misc/Spinning Coin"}, "VfxTemplateInstancer": {"template": "@kit/sparkle"}, "ResetBonePose": {},
            "EffectModifier": {"timeToWait": 0.3, "animationSceneObject": {"extends": "kit/rays", "with": {"size": 200}}}}}}})");
    // Sent by name, as the stacks' JSON has no start flag like the "animateNow" of Jiggle and
    // Wave.
    gallery->broadcastMessage("animateStacks");
    // Catches effects in motion; the wave, for one, takes 1.2 s.
    seconds(0.8);
    for (const PixelSize size : {PixelSize{1280, 720}, {1024, 768}, {800, 480}}) {
        Screen::setSize(size);
        frames(2);
        screenshot("effects_" + std::to_string(size.width) + ".png");
    }
    // Lets repeating effects, such as the spawner with its waitTimeMax of 0.4, go round many
    // times, and short ones run to their end.
    seconds(10);
}

} // namespace
} // namespace casino
