/*
 * Shows one multiplier value on four stacked labels through wrappers that are made when first
 * asked for. setValue formats the text once and sends it through the four accessors, which share
 * wrapperOf to choose and cache a wrapper. The cached wrappers are the only members that describe
 * leaves out, since they are derived from the labels and components it does register.
 */
#include "bonus/picking/configurable/MultiplierCell.h"

#include "media/text/LabelWrapper.h"
#include "media/text/LabelWrapperComponent.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

namespace casino {

namespace {

// The cache parameter is the cell's own member, so filling it here is what makes later calls reuse
// the wrapper. The returned reference points into the cell and must not outlive it.
const Shared<LabelWrapper>& wrapperOf(
    Shared<LabelWrapper>& cache, const Ref<LabelWrapperComponent>& component, const Ref<Label>& label)
{
    // A component wins over the plain label. Once the cache is filled, assigning another component
    // or label has no effect on it.
    if (!cache)
        cache = component ? component->labelWrapper() : makeShared<LabelWrapper>(label);
    return cache;
}

} // namespace

void MultiplierCell::describe(Description<MultiplierCell>& type)
{
    using C = MultiplierCell;
    type.field("container", &C::container)
        .field("animator", &C::animator)
        .field("cellBurst", &C::cellBurst)
        .field("multiplierLabel", &C::multiplierLabel)
        .field("multiplierGlowLabel", &C::multiplierGlowLabel)
        .field("multiplierBlueStrokeLabel", &C::multiplierBlueStrokeLabel)
        .field("multiplierBlackStrokeLabel", &C::multiplierBlackStrokeLabel)
        .field("multiplierLabelWrapperComponent", &C::multiplierLabelWrapperComponent)
        .field("multiplierGlowLabelWrapperComponent", &C::multiplierGlowLabelWrapperComponent)
        .field("multiplierBlueStrokeLabelWrapperComponent", &C::multiplierBlueStrokeLabelWrapperComponent)
        .field("multiplierBlackStrokeLabelWrapperComponent", &C::multiplierBlackStrokeLabelWrapperComponent);
}

const Shared<LabelWrapper>& MultiplierCell::multiplierLabelWrapper()
{
    return wrapperOf(_multiplierLabelWrapper, multiplierLabelWrapperComponent, multiplierLabel);
}

const Shared<LabelWrapper>& MultiplierCell::multiplierGlowLabelWrapper()
{
    return wrapperOf(_multiplierGlowLabelWrapper, multiplierGlowLabelWrapperComponent, multiplierGlowLabel);
}

const Shared<LabelWrapper>& MultiplierCell::multiplierBlueStrokeLabelWrapper()
{
    return wrapperOf(
        _multiplierBlueStrokeLabelWrapper, multiplierBlueStrokeLabelWrapperComponent, multiplierBlueStrokeLabel);
}

const Shared<LabelWrapper>& MultiplierCell::multiplierBlackStrokeLabelWrapper()
{
    return wrapperOf(
        _multiplierBlackStrokeLabelWrapper, multiplierBlackStrokeLabelWrapperComponent, multiplierBlackStrokeLabel);
}

// A value of 5 fills the pattern as 5X. Using the accessors rather than the cached members
// matters, because those are empty until the first call.
void MultiplierCell::setValue(int value)
{
    const std::string text = Localize::text("{0}X", value);
    multiplierLabelWrapper()->setText(text);
    multiplierGlowLabelWrapper()->setText(text);
    multiplierBlueStrokeLabelWrapper()->setText(text);
    multiplierBlackStrokeLabelWrapper()->setText(text);
}

} // namespace casino
