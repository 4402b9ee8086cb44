/*
 * Picks a ready-made movement by looking for words in the lower-cased clip name, with sizes and
 * angles that start and end at the neutral value.
 */
#include "platform/animation/FallbackTracks.h"

#include "platform/base/Strings.h"

#include <algorithm>

namespace platform {

namespace {

List<Track> pulse(const List<Keyframe>& sizes)
{
    // Both axes share the same keys, so the object keeps its proportions.
    return {{.channel = Channel::ScaleX, .keys = sizes}, {.channel = Channel::ScaleY, .keys = sizes}};
}

bool mentionsAny(const std::string& name, std::initializer_list<std::string_view> words)
{
    return std::ranges::any_of(words, [&name](std::string_view word) { return containsText(name, word); });
}

} // namespace

List<Track> fallbackTracksFor(const std::string& clipName)
{
    const std::string name = toLower(clipName);
    // These words are tried first, so "shake_loop" wiggles even though "loop" alone would breathe.
    if (mentionsAny(name, {"pickme", "pick_me", "pick me", "shake", "wiggle"})) {
        List<Track> tracks = pulse({{0, 1}, {0.3f, 1.08f}, {1, 1}});
        tracks.push_back(
            {.channel = Channel::RotationZ, .keys = {{0, 0}, {0.15f, 7}, {0.4f, -7}, {0.65f, 5}, {0.85f, -2}, {1, 0}}});
        return tracks;
    }
    if (mentionsAny(name, {"idle", "still", "static", "hold", "loop", "default"}))
        return pulse({{0, 1}, {0.5f, 1.02f}, {1, 1}});
    return pulse({{0, 1}, {0.3f, 1.12f}, {0.7f, 0.97f}, {1, 1}});
}

} // namespace platform
