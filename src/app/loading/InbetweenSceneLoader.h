#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Loads the next scene from the in-between one.
class InbetweenSceneLoader : public RuxoCoroutineBehaviour {
public:
    // TODO(loading): load the next scene. Until then these members answer as an inactive feature would.
    static inline std::string nextScene;
};

} // namespace casino
