#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Label;
}

namespace casino {

/// A big slice laid over a wedge of the wheel: its label takes over the wedge's multiplier.
class BigSliceWedge : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<BigSliceWedge>& type);

    Ref<Label> label;
};

} // namespace casino
