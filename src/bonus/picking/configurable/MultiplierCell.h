#pragma once

#include "core/Prelude.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class LabelWrapper;
class LabelWrapperComponent;

/// One rung of a pick'em round's multiplier ladder: its animators and the four labels that show its value.
struct MultiplierCell {
    static void describe(Description<MultiplierCell>& type);

    /// Writes the value as "{0}X" to the main, glow, blue and black outline labels, in that order.
    void setValue(int value);

    // Each is the wrapper component's own when there is one, otherwise one over the plain label; made on first use.
    const Shared<LabelWrapper>& multiplierLabelWrapper();
    const Shared<LabelWrapper>& multiplierGlowLabelWrapper();
    const Shared<LabelWrapper>& multiplierBlueStrokeLabelWrapper();
    const Shared<LabelWrapper>& multiplierBlackStrokeLabelWrapper();

    Ref<SceneObject> container;
    Ref<Animator> animator;
    Ref<Animator> cellBurst;
    Ref<Label> multiplierLabel;
    Ref<Label> multiplierGlowLabel;
    Ref<Label> multiplierBlueStrokeLabel;
    Ref<Label> multiplierBlackStrokeLabel;
    Ref<LabelWrapperComponent> multiplierLabelWrapperComponent;
    Ref<LabelWrapperComponent> multiplierGlowLabelWrapperComponent;
    Ref<LabelWrapperComponent> multiplierBlueStrokeLabelWrapperComponent;
    Ref<LabelWrapperComponent> multiplierBlackStrokeLabelWrapperComponent;
    Shared<LabelWrapper> _multiplierLabelWrapper;
    Shared<LabelWrapper> _multiplierGlowLabelWrapper;
    Shared<LabelWrapper> _multiplierBlueStrokeLabelWrapper;
    Shared<LabelWrapper> _multiplierBlackStrokeLabelWrapper;
};

} // namespace casino
