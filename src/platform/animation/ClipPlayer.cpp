/*
 * Keeps a list of clip states, made on first request, and marks the one being played with
 * `enabled`. Playing a clip halts the others, and each update advances the enabled ones, shows
 * their pose and then fires the events they passed. A state stays in the list when its clip stops,
 * so a speed or wrap mode set by a caller lasts from one play to the next.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"

#include <algorithm>

namespace platform {

REGISTER_COMPONENT(ClipPlayer, Component);

void ClipPlayer::describe(Description<ClipPlayer>& type)
{
    type.field("clips", &ClipPlayer::clips)
        .field("defaultClip", &ClipPlayer::defaultClip)
        .field("playAutomatically", &ClipPlayer::playAutomatically)
        .field("fallback", &ClipPlayer::fallback);
}

std::string ClipPlayer::defaultClipName() const
{
    if (!defaultClip.empty())
        return defaultClip;
    return clips.all().empty() ? "play" : clips.all().front()->name;
}

Shared<ClipState> ClipPlayer::state(const std::string& name)
{
    for (const auto& known : knownStates) {
        if (known->isName(name))
            return known;
    }
    const auto clip = clipNamed(name);
    // The list holds shared pointers, so a state handed to a caller stays valid when the list
    // grows.
    return clip ? knownStates.emplace_back(makeShared<ClipState>(clip)) : nullptr;
}

List<Shared<ClipState>> ClipPlayer::states()
{
    for (const auto& described : clips.all())
        state(described->name);
    state(defaultClipName());
    return knownStates;
}

List<Shared<ClipState>> ClipPlayer::playingStates() const
{
    List<Shared<ClipState>> playing;
    for (const auto& known : knownStates) {
        if (known->enabled)
            playing.push_back(known);
    }
    return playing;
}

bool ClipPlayer::play(const std::string& name)
{
    return crossFade(name, 0);
}

bool ClipPlayer::crossFade(const std::string& name, float seconds)
{
    const Shared<ClipState> wanted = state(name);
    if (!wanted) {
        logWarning("The clip player of " + sceneObject()->path() + " has no clip \"" + name + "\"");
        return false;
    }

    // A clip that is already playing goes on without a new fade.
    if (!wanted->enabled)
        beginFade(seconds);
    for (const auto& other : playingStates()) {
        if (other != wanted) {
            abandon(*other);
            halt(*other);
        }
    }

    // A finished clip starts over from the end it plays from: with a length of 2 and a speed of
    // -1, time 0 counts as finished and becomes 2.
    if (wanted->hasPlayedThrough())
        wanted->time = wanted->speed < 0 ? wanted->length() : 0;
    wanted->enabled = true;
    if (isActiveAndEnabled())
        show(*wanted);
    return true;
}

void ClipPlayer::halt(ClipState& state)
{
    state.enabled = false;
    state.time = 0;
}

void ClipPlayer::stop()
{
    for (const auto& known : knownStates)
        halt(*known);
}

void ClipPlayer::stop(const std::string& name)
{
    if (const auto named = state(name))
        halt(*named);
}

void ClipPlayer::rewind()
{
    for (const auto& known : knownStates)
        known->time = 0;
}

void ClipPlayer::sample()
{
    for (const auto& playing : playingStates())
        show(*playing);
}

bool ClipPlayer::isPlaying() const
{
    return !playingStates().empty();
}

bool ClipPlayer::isPlaying(const std::string& name) const
{
    return std::ranges::any_of(
        knownStates, [&name](const auto& known) { return known->enabled && known->isName(name); });
}

void ClipPlayer::onEnable()
{
    if (playAutomatically && !isPlaying())
        play();
}

void ClipPlayer::onDisable()
{
    // With only the component disabled, the clips keep their time and `enabled` mark, so they
    // resume later. An inactive object has them undone and rewound instead, and
    // `playAutomatically` then starts afresh.
    if (sceneObject()->isActive())
        return;
    for (const auto& playing : playingStates()) {
        undo(*playing);
        halt(*playing);
    }
}

void ClipPlayer::update()
{
    advanceFade(Time::delta());
    // This is a list of its own, so events may start or stop clips without disturbing the loop.
    for (const auto& playing : playingStates()) {
        const List<AnimationEvent> events = playing->advance(Time::delta());
        show(*playing);
        // The last pose is shown before the halt rewinds the time, and the halt comes before the
        // events, so a handler that plays the clip again is not overruled. `Hold` clips stay
        // enabled.
        if (playing->wrapMode == WrapMode::Once && playing->hasPlayedThrough())
            halt(*playing);
        fire(events);
    }
}

} // namespace platform
