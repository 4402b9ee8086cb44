#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/widgets/GradientStep.h"

namespace casino {

/// A gradient that several texts can share. It only holds data.
class GradientStepStyle : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<GradientStepStyle>& type);

    List<GradientStep> gradientSteps;
};

} // namespace casino
