/*
 * Keeps one running state per layer and turns play calls, triggers and bools into changes of that
 * state. Those requests end in `enter`, which resolves the name, begins the fade, gives up the
 * previous state and stores the new one. Each update moves the fade on and then steps the layers,
 * where a finished `Once` state hands over to its `next`. Layers that survive a pause resume in
 * `onEnable`, while cleared ones make it start the default state.
 */
#include "platform/animation/Animator.h"

#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"

#include <algorithm>

namespace platform {

REGISTER_COMPONENT(Animator, Component);

void Animator::describe(Description<Animator>& type)
{
    type.field("states", &Animator::clips)
        .field("defaultState", &Animator::defaultState)
        .field("fallback", &Animator::fallback)
        .field("speed", &Animator::speed)
        .field("disabledState", &Animator::disabledState);
}

Shared<const AnimationClip> Animator::stateNamed(const std::string& name) const
{
    if (name != AnimationClip::restingState || clips.find(name))
        return clipNamed(name);

    // The name can only be the resting one here, so a single clip without tracks can serve all
    // animators. `Hold` keeps it from ever giving way to a next state.
    static const auto resting = makeShared<AnimationClip>(AnimationClip{.name = name, .wrapMode = WrapMode::Hold});
    return resting;
}

bool Animator::hasState(const std::string& state, int layer) const
{
    const auto described = clips.find(state);
    // A described state must sit on the layer asked for; one that is not described counts for any
    // layer, as long as a clip can be found for it.
    return described ? layer == anyLayer || described->layer == layer : static_cast<bool>(stateNamed(state));
}

ClipState Animator::currentState(int layer) const
{
    if (const ClipState* state = layers.find(layer))
        return *state;
    // Before anything has played, layer 0 already reports the default state, and other layers
    // report the resting one.
    const auto initial = layer == 0 ? stateNamed(defaultState) : nullptr;
    return ClipState(initial ? initial : stateNamed(AnimationClip::restingState));
}

void Animator::play(const std::string& state, int layer, std::optional<float> normalizedTime)
{
    enter(state, layer, normalizedTime, 0);
}

void Animator::crossFade(const std::string& state, float seconds, int layer)
{
    enter(state, layer, std::nullopt, seconds);
}

void Animator::enter(const std::string& state, int layer, std::optional<float> normalizedTime, float fadeSeconds)
{
    if (state.empty())
        return;
    const auto clip = stateNamed(state);
    if (!clip) {
        logWarning("The animator of " + sceneObject()->path() + " has no state \"" + state + "\"");
        return;
    }
    if (onUndescribedState && !clips.all().empty() && !clips.hasWildcard() && !clips.find(state)
        && state != AnimationClip::restingState)
        onUndescribedState(*this, state);

    if (layer == anyLayer)
        layer = clip->layer;
    const ClipState* previous = layers.find(layer);
    // Repeating a call for a looping state therefore never restarts it, while a `Hold` state past
    // its end does start again.
    if (previous && previous->isName(state) && !previous->hasPlayedThrough() && !normalizedTime)
        return;

    beginFade(fadeSeconds);
    if (previous && sceneObject()->isActive())
        abandon(*previous);

    ClipState entered(clip);
    entered.setNormalizedTime(normalizedTime.value_or(0));
    layers.set(layer, entered);
    // A disabled animator only records the state, and `onEnable` shows it later.
    if (isActiveAndEnabled())
        show(entered);
}

void Animator::stop()
{
    // The entries are replaced rather than removed, so an animator stopped on layer 0 does not
    // start its default state when it is next enabled.
    for (auto& [layer, state] : layers)
        state = ClipState(stateNamed(AnimationClip::restingState));
}

Shared<const AnimationClip> Animator::describedStateFor(const std::string& trigger) const
{
    const auto& states = clips.all();
    const auto found = std::ranges::find_if(states, [&trigger](const auto& clip) { return clip->trigger == trigger; });
    return found != states.end() ? *found : clips.find(trigger);
}

void Animator::setTrigger(const std::string& name)
{
    const auto described = describedStateFor(name);
    // The explicit 0 makes a repeated trigger restart a state that is still under way.
    play(described ? described->name : name, anyLayer, 0);
}

void Animator::setBool(const std::string& name, bool value)
{
    if (std::exchange(bools[name], value) == value)
        return;

    // Turning "open" off looks for a state that answers to "open:off". Failing that, it plays the
    // `next` of the "open" state, but only while that state is still current on its layer.
    if (value) {
        setTrigger(name);
    } else if (const auto off = describedStateFor(name + ":off")) {
        play(off->name);
    } else if (const auto on = describedStateFor(name); on && isInState(on->name, on->layer)) {
        play(on->next, on->layer);
    }
}

void Animator::onEnable()
{
    if (!layers.contains(0))
        play(defaultState, 0);
    for (const ClipState& state : layers.values())
        show(state);
}

void Animator::onDisable()
{
    // Disabling only the component pauses it, unless it has a state to show meanwhile.
    const bool isPausing = sceneObject()->isActive();
    if (isPausing && disabledState.empty())
        return;
    for (const ClipState& state : layers.values())
        undo(state);
    layers.clear();
    bools.clear();
    // Posed as the object goes inactive too: a component disabled before the object is active again hears nothing
    // when it is, and must already stand in its state then.
    if (const Shared<const AnimationClip> clip = stateNamed(disabledState)) {
        ClipState rest(clip);
        rest.setNormalizedTime(1);
        show(rest);
    }
}

void Animator::update()
{
    evaluate(Time::delta());
}

void Animator::evaluate(float seconds)
{
    advanceFade(seconds);
    // Events can call back into `play` and add a layer, so the loop goes by index and reads the
    // count anew.
    for (int i = 0; i < layers.count(); ++i)
        stepLayer(layers.entryAt(i).first, seconds * speed);
}

void Animator::stepLayer(int layer, float seconds)
{
    ClipState& state = layers.at(layer);
    if (seconds != 0 && state.hasPlayedThrough()) {
        // Leaving a step after the end gives whoever polls the state a frame to see it, however short it is.
        if (state.wrapMode == WrapMode::Once)
            return play(std::string(state.clip()->next), layer, 0);
        state.advance(seconds);
        return;
    }

    // The events go last, after the pose is shown, because a handler may replace this layer's
    // state; `state` must not be used after `fire`.
    const List<AnimationEvent> events = state.advance(seconds);
    show(state);
    fire(events);
}

} // namespace platform
