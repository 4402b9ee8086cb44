#pragma once

#include "platform/animation/AnimationClip.h"

namespace platform {

class FieldSource;

/// The clips that a template describes for one animator or clip player (see docs/animation.md).
class ClipSet {
public:
    /// Reads an object of clip descriptions by name.
    static ClipSet fromData(const FieldSource& descriptions);

    const List<Shared<const AnimationClip>>& all() const { return clips; }
    bool hasWildcard() const { return static_cast<bool>(wildcard); }

    /// The described clip of that name, or none.
    Shared<const AnimationClip> find(const std::string& name) const;

    /// A clip for a name that is not described: the one described as "*", else the kit's own.
    Shared<const AnimationClip> fallbackFor(const std::string& name) const;

private:
    List<Shared<const AnimationClip>> clips;
    Shared<const AnimationClip> wildcard;
};

} // namespace platform
