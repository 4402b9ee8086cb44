#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class GradientStepStyle;

/// Keeps the gradient style of a rich text, which has no steps to apply it to.
class SdfTextStyler : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<SdfTextStyler>& type);

    void updateStyle(const Ref<GradientStepStyle>& newStyle);

    Ref<GradientStepStyle> style;
    Ref<RichText> label;

protected:
    void onCreate() override;
};

} // namespace casino
