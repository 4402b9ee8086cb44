#pragma once

#include "core/Prelude.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// One rung of a pick'em round's multiplier ladder.
struct MultiplierCell {
    static void describe(Description<MultiplierCell>& type);

    // TODO(feature): the value labels, their wrappers and setValue writing "{0}X" into each of them.
    void setValue(int value) {}

    Ref<SceneObject> container;
    Ref<Animator> animator;
    Ref<Animator> cellBurst;
};

} // namespace casino
