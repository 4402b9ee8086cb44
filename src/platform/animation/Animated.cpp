/*
 * Poses scene objects from animation clips. Each track names an object by path, and jointAt turns
 * that into a joint, which it keeps for later calls. The joints and the fade's progress are shared
 * by all clips shown here, so beginFade comes before the show calls that it should blend.
 */
#include "platform/animation/Animated.h"

#include "platform/animation/Joint.h"
#include "platform/base/Log.h"
#include "platform/math/Scalar.h"

namespace platform {

Shared<const AnimationClip> Animated::clipNamed(const std::string& name) const
{
    const auto described = clips.find(name);
    // An unnamed clip gets no fallback.
    return described || !fallback || name.empty() ? described : clips.fallbackFor(name);
}

Shared<Joint> Animated::jointAt(const std::string& path)
{
    const Shared<Joint>* known = joints.find(path);
    if (known && *known && (*known)->isAlive())
        return *known;

    // The game may destroy a part, but one that was never there is a mistake in the template.
    const Ref<SceneObject> object = path.empty() ? sceneObject() : sceneObject()->find(path);
    if (!object && !known)
        logError("A clip of " + sceneObject()->path() + " animates \"" + path + "\", which is not there");
    // Null is stored as well, which makes the path known: a missing object is logged once but
    // looked for again on each call.
    return joints.set(path, object ? makeShared<Joint>(object) : nullptr);
}

void Animated::beginFade(float seconds)
{
    fadeLength = seconds;
    fadeElapsed = 0;
    for (const auto& [path, joint] : joints) {
        // With 0 seconds no joint starts a fade, and show then poses at full weight.
        if (seconds > 0 && joint && joint->isAlive())
            joint->beginFade();
    }
}

void Animated::advanceFade(float seconds)
{
    fadeElapsed += seconds;
}

void Animated::pose(const AnimationClip& clip, float fraction, float weight)
{
    for (const Track& track : clip.tracks) {
        if (const Shared<Joint> joint = jointAt(track.path))
            joint->set(track.channel, track.valueAt(fraction), weight);
    }
}

void Animated::show(ClipState state)
{
    // A fade of 0.4 seconds that is 0.1 in gives a weight of 0.25.
    pose(*state.clip(), state.fraction(), fadeLength > 0 ? clamp01(fadeElapsed / fadeLength) : 1);
}

void Animated::abandon(ClipState state)
{
    if (state.repeats())
        undo(state);
    else if (!state.hasPlayedThrough())
        pose(*state.clip(), 1, 1);
}

void Animated::undo(ClipState state)
{
    for (const Track& track : state.clip()->tracks) {
        if (const Shared<Joint> joint = jointAt(track.path))
            joint->release(track.channel);
    }
}

void Animated::fire(const List<AnimationEvent>& events)
{
    for (const AnimationEvent& event : events) {
        // The object is checked again for each event, as an earlier one's handler may have
        // destroyed it.
        if (sceneObject() && !sceneObject()->sendMessage(event.method, event.argument))
            logError("Nothing on " + sceneObject()->path() + " answers the animation event \"" + event.method + "\"");
    }
}

} // namespace platform
