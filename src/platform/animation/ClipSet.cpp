/*
 * Builds the shared clips of one template, keeping the one named "*" apart so that neither `find`
 * nor `all` gives it, and makes clips on demand for names that are not described.
 */
#include "platform/animation/ClipSet.h"

#include "platform/animation/ClipReader.h"
#include "platform/animation/FallbackTracks.h"
#include "platform/templates/FieldSource.h"

namespace platform {

ClipSet ClipSet::fromData(const FieldSource& descriptions)
{
    ClipSet set;
    for (const std::string& name : descriptions.keys()) {
        const auto clip = makeShared<AnimationClip>(readClip(name, descriptions[name]));
        if (name == "*")
            set.wildcard = clip;
        else
            set.clips.push_back(clip);
    }
    return set;
}

Shared<const AnimationClip> ClipSet::find(const std::string& name) const
{
    for (const auto& clip : clips) {
        if (clip->name == name)
            return clip;
    }
    return nullptr;
}

Shared<const AnimationClip> ClipSet::fallbackFor(const std::string& name) const
{
    const auto clip =
        makeShared<AnimationClip>(wildcard ? *wildcard : AnimationClip{.tracks = fallbackTracksFor(name)});
    // The copy takes the requested name so that `isName` matches it later, while the wildcard
    // itself stays unchanged. Each call makes a new clip.
    clip->name = name;
    return clip;
}

} // namespace platform
