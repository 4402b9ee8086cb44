#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class MeshRenderer;
} // namespace platform

namespace casino {

/// Drains the colour from a mesh frame by frame.
class ToGrey : public RuxoCoroutineBehaviour {
public:
    // TODO(ui effects): the mesh keeps its colour.
    void initialize(Ref<MeshRenderer> materialWithHue, float startingValue, float speedOfDecline) {}
};

} // namespace casino
