#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The items of one round of a bonus played in rounds, in the order of their places on the screen.
class GenPickemRoundObjs : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<GenPickemRoundObjs>& type);

    List<Ref<SceneObject>> roundObjects;
};

} // namespace casino
