#pragma once

#include "core/Prelude.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// One themed round of the midway bonus, shown by its card and chosen by a word of a spin's pay table name.
struct Ruru03PickRound {
    static void describe(Description<Ruru03PickRound>& type);

    std::string discriminator;
    Ref<SceneObject> topLevelObject;
    Ref<Animator> card;
    List<Ref<SceneObject>> thingsToHideOnRoundInit;
};

} // namespace casino
