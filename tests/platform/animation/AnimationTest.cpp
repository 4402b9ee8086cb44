/*
 * Plays animation states and clips on a small object with a child and compares positions, scales
 * and colours with values worked out from the tracks. Animator runs states that start from the
 * rest pose and put it back when left, while ClipPlayer samples and blends clips. Time moves in
 * fixed frames of an eighth of a second, which the expected numbers are built on.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/DataNode.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/templates/Description.h"
#include "platform/templates/Templates.h"
#include "platform/tween/Tween.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

// Notes the calls that animation events make, in order.
class CueRecorder : public Component {
public:
    // Events name the method as text, so it has to be described under that name to be found.
    static void describe(Description<CueRecorder>& type) { type.method("cue", &CueRecorder::cue); }

    void cue(std::string name) { heard.push_back(name); }

    List<std::string> heard;
};
// Lets the object's JSON name this component.
REGISTER_COMPONENT(CueRecorder, Component);

class AnimationTest : public SceneTest {
public:
    // An eighth is exact in binary, so eight frames make exactly one second and many results can
    // be compared for equality.
    AnimationTest() { frameSeconds = 0.125; }

    /// An object with that component, and a child "Lid" at (10, 20) that is 100 by 50.
    template <typename T>
    Ref<T> spawnWith(const std::string& component)
    {
        // The given component's JSON is put in beside the recorder, so that its events have
        // something to call.
        object = spawnJson(R"({"children": {"Lid": {"position": [10, 20], "scale": [100, 50]}},
                               "components": {"CueRecorder": {}, )"
            + component + "}}");
        lid = object->find("Lid")->transform();
        return object->component<T>();
    }

    // Both are set by spawnWith(), or by the test itself where it builds its own object.
    Ref<SceneObject> object;
    Ref<Transform> lid;
};

// Wraps a single wait in a routine so that it can be started and paused. The wait is taken by
// value, as the routine keeps using it after this call has returned.
template <typename Wait>
Routine waitFor(Wait wait)
{
    co_yield wait;
}

TEST_F(AnimationTest, AnyStateNameIsVisibleAndThenLeftWithoutATrace)
{
    // No state is defined, so "boo" is animated by a general fallback; the layers test turns that
    // off.
    const auto animator = spawnWith<Animator>(R"("Animator": {})");
    const auto waiting =
        RoutineRunner::instance()->StartCoroutine(waitFor(RuxoAnimatorYieldInstruction(animator, "boo")));
    frames(1);
    EXPECT_TRUE(animator->isInState("boo"));
    EXPECT_GT(object->transform()->localScale().x, 1.05f);
    EXPECT_FALSE(waiting->finished);

    frames(4);
    EXPECT_TRUE(animator->isInState("not_animating"));
    // The scale is exactly one again, not merely close: the state is undone when it is left.
    EXPECT_EQ(object->transform()->localScale(), Vec3::one());
    EXPECT_TRUE(waiting->finished);
}

TEST_F(AnimationTest, TracksWorkOnTopOfTheRestPoseAndLeadToTheNextState)
{
    const auto animator = spawnWith<Animator>(R"("Animator": {"states": {
        "open": {"length": 1, "ease": "Linear", "next": "gone",
                 "tracks": {"Lid.offsetY": [0, 80], "Lid.scale": {"0.5": 1, "1": 3}, "Lid.rotation": [0, -720],
                            "Lid.alpha": [1, 0]}},
        "gone": {"hold": true, "tracks": {"Lid.active": false}}}})");
    const auto renderer = lid->sceneObject()->addComponent<MeshRenderer>();
    renderer->material()->setColor(Color::red().withAlpha(0.5f));

    animator->play("open");
    // Six frames are 0.75 of the one-second state. The offset is 60 on top of the resting 20,
    // which makes 80. The scale is halfway from 1 to 3, so 2 times 100 by 50. The turn is -540
    // degrees, the same as 180. The alpha is 0.25 times the material's own 0.5.
    frames(6);
    EXPECT_EQ(lid->localPosition(), (Vec3{10, 80, 0}));
    EXPECT_EQ(lid->localScale(), (Vec3{200, 100, 1}));
    EXPECT_NEAR(lid->localEulerAngles().z, 180, 0.01f);
    EXPECT_EQ(renderer->material()->color(), Color::red().withAlpha(0.125f));

    seconds(3);
    EXPECT_TRUE(animator->isInState("gone"));
    EXPECT_FALSE(lid->sceneObject()->isActive());

    animator->play("open");
    // No frame has passed: play() itself undoes the old state and shows the start of the new one.
    EXPECT_EQ(lid->localPosition(), (Vec3{10, 20, 0}));
    EXPECT_EQ(renderer->material()->color().a, 0.5f);
}

TEST_F(AnimationTest, ATweenAndAClipShareAnObject)
{
    const auto animator = spawnWith<Animator>(R"("Animator": {})");
    Tween::scaleTo(object, {2, 2, 2}, {.time = 0.25f});
    animator->play("pop");
    seconds(1);
    // The clip also works on the scale, but on top of the tween's, so what remains afterwards is
    // the tween's target.
    EXPECT_EQ(object->transform()->localScale(), (Vec3{2, 2, 2}));
}

TEST_F(AnimationTest, LoopsFireTheirEventsEachLapHoldAtSpeedZeroAndAreUndoneWhenLeft)
{
    const auto animator = spawnWith<Animator>(R"("Animator": {"defaultState": "bob", "states": {
        "bob": {"loop": true, "tracks": {"Lid.offsetX": [0, 8, 0]},
                "events": [{"call": "cue", "with": "end"}, {"at": 0, "call": "cue", "with": "start"}]}}})");
    // A lap without a length takes half a second, so 0.75 seconds are one and a half laps: start,
    // end, start. Halfway through a lap the offset is at its peak of 8, and 10 + 8 = 18. An event
    // without a time fires at the end of the lap.
    frames(6);
    animator->speed = 0;
    // At speed 0 these frames neither move the lid nor fire events.
    frames(6);
    EXPECT_EQ(object->component<CueRecorder>()->heard, (List<std::string>{"start", "end", "start"}));
    EXPECT_EQ(lid->localPosition().x, 18);

    animator->play("not_animating");
    EXPECT_EQ(lid->localPosition().x, 10);
}

TEST_F(AnimationTest, LayersTriggersAndBools)
{
    const auto animator = spawnWith<Animator>(R"("Animator": {"fallback": false, "states": {
        "glow": {"loop": true, "layer": 1, "trigger": "Lit"}, "Grow": {"length": 2}}})");
    // "Grow" names no trigger, so its own name serves as one, while "glow" answers to "Lit".
    animator->setTrigger("Grow");
    animator->setBool("Lit", true);
    EXPECT_TRUE(animator->isInState("Grow"));
    EXPECT_TRUE(animator->isInState("glow", 1));
    // A state is known on its own layer alone.
    EXPECT_FALSE(animator->hasState("glow", 0));
    EXPECT_FALSE(animator->hasState("other"));

    animator->setBool("Lit", false);
    EXPECT_TRUE(animator->isInState("not_animating", 1));
}

TEST_F(AnimationTest, DisablingPausesAnAnimatorButDeactivatingResetsIt)
{
    const auto animator = spawnWith<Animator>(R"("Animator": {})");
    animator->play("pop");
    frames(1);
    animator->setEnabled(false);
    // Twice the length of "pop", so it would be long over if it had not been paused.
    frames(8);
    animator->setEnabled(true);
    // Playing the state that already runs does not restart it. One frame of 0.125 out of a length
    // of 0.5 gives the 0.25 below.
    animator->play("pop");
    EXPECT_EQ(animator->currentState().normalizedTime(), 0.25f);

    object->setActive(false);
    object->setActive(true);
    EXPECT_TRUE(animator->isInState("not_animating"));
    EXPECT_EQ(object->transform()->localScale(), Vec3::one());
}

TEST_F(AnimationTest, AnAnimatorWithADisabledStateShowsItWhenDisabledAndStartsAfreshWhenEnabled)
{
    object = spawnJson(R"({"children": {"Lid": {"position": [10, 20]}},
        "components": {"Animator": {"disabledState": "off", "defaultState": "run", "states": {
            "run": {"length": 1, "loop": true, "ease": "Linear", "tracks": {"Lid.active": true, "Lid.offsetY": [0, 40]}},
            "off": {"length": 0.1, "tracks": {"Lid.active": false}}}}}})");
    lid = object->find("Lid")->transform();
    const auto animator = object->component<Animator>();
    frames(3);
    EXPECT_TRUE(object->find("Lid")->isActive());
    // Three frames are 0.375 of the run: 20 + 0.375 * 40 = 35.
    EXPECT_EQ(lid->localPosition().y, 35);

    animator->setEnabled(false);
    frames(2);
    EXPECT_FALSE(object->find("Lid")->isActive());
    // The offset of the run is taken back too, and the disabled state is shown although the
    // animator no longer runs.
    EXPECT_EQ(lid->localPosition().y, 20);
    animator->setEnabled(true);
    EXPECT_TRUE(animator->isInState("run"));
    EXPECT_EQ(animator->currentState().normalizedTime(), 0);

    // Disabled while its object was away, as a reel's spark is when the reel stops under an anticipation that hid it,
    // it stands in that state once the object is back, with nothing of the run left.
    frames(3);
    object->setActive(false);
    animator->setEnabled(false);
    object->setActive(true);
    frames(2);
    EXPECT_FALSE(object->find("Lid")->isActive());
    EXPECT_EQ(lid->localPosition().y, 20);
}

TEST_F(AnimationTest, ClipsAreSampledAndCrossFaded)
{
    const auto player = spawnWith<ClipPlayer>(R"("ClipPlayer": {"clips": {
        "slide": {"length": 1, "ease": "Linear", "tracks": {"Lid.x": [0, 80]}},
        "far": {"loop": true, "tracks": {"Lid.x": 140}}}})");
    player->state("slide")->enabled = true;
    player->state("slide")->setNormalizedTime(0.5f);
    player->sample();
    // "x" sets the position itself, unlike "offsetX", which adds to the resting 10; half of 80 is
    // 40 and not 50.
    EXPECT_EQ(lid->localPosition().x, 40);

    player->crossFade("far", 0.5f);
    frames(2);
    // Two frames are half of the fade, so the lid is midway between 40 and 140.
    EXPECT_EQ(lid->localPosition().x, 90);
    EXPECT_FALSE(player->isPlaying("slide"));
}

TEST_F(AnimationTest, APausedWaitResumesItsClipWhereItStopped)
{
    const auto player = spawnWith<ClipPlayer>(R"("ClipPlayer": {"clips": {"run": {"length": 1}}})");
    const auto waiting =
        RoutineRunner::instance()->StartCoroutine(waitFor(RuxoAnimationYieldInstruction(player, "run")));
    // The clip takes eight frames: five here, none while paused, then two and one more. Had it run
    // on during the pause, the wait would be over at once.
    frames(5);
    waiting->setPaused(true);
    EXPECT_FALSE(player->isPlaying());
    frames(8);
    waiting->setPaused(false);
    frames(2);
    EXPECT_FALSE(waiting->finished);
    frames(1);
    EXPECT_TRUE(waiting->finished);
}

TEST_F(AnimationTest, MistakesInAClipAreReported)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"({"lenght": 1})", "unknown field \"lenght\""},
        {R"({"tracks": {"Lid.size": 1}})", "\"size\" cannot be animated"},
        {R"({"tracks": {"x": {"3": 1}}})", "\"3\" is not a time within the clip"},
    };
    for (const auto& [clip, error] : cases) {
        // Announced before the build, which reports the mistake and gives back nothing.
        expectError(error);
        const std::string text = R"({"components": {"Animator": {"states": {"a": )" + clip + "}}}}";
        EXPECT_FALSE(Templates::build("broken", DataNode::parse(text)));
    }

    // A track for a child that does not exist passes the build, since the children are looked up
    // on the object. It is reported once, not again in the frames that follow.
    expectError("\"Latch\", which is not there");
    spawnWith<Animator>(R"("Animator": {"states": {"a": {"tracks": {"Latch.x": 1}}}})")->play("a");
    frames(3);
    EXPECT_EQ(timesLogged("Latch"), 1);
}

} // namespace
} // namespace casino
