#pragma once

#include "core/Prelude.h"

namespace casino {

/// Plays lists of animations and sounds that a template describes.
class AnimationListController {
public:
    struct AnimationInformationList {
        // TODO(animation lists): hold the entries, and play them.
        static void describe(Description<AnimationInformationList>& type) {}
    };
};

} // namespace casino
