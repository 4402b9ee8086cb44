#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The mystery gift's emblem.
class SweetSurpriseAnimation : public RuxoCoroutineBehaviour {
public:
    // TODO(mystery gifts): not built yet; these members answer as an inactive feature would.
    void prepareAnimation(bool isQualified) {}
};

} // namespace casino
