/*
 * Turns a value and a maximum into a fill fraction and, on a sliced sprite, into a share of the
 * width the sprite had at first. setState stores the maximum and the tween settings before it
 * passes the value on, because setCurrentValue reads them, and they stay in force for later
 * values. A sliced bar too thin to show switches the widget's scene object off until a larger
 * value comes.
 */
#include "ui/UIMeterWidget.h"

#include "core/scene/CommonTransform.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include <algorithm>
#include <cmath>

namespace casino {

namespace {

constexpr float leastWidth = 0.5f;
/// A bar no wider than this is hidden, rather than drawn as a sliver.
constexpr float sliverWidth = 1;

} // namespace

REGISTER_COMPONENT(UIMeterWidget, RuxoCoroutineBehaviour);

void UIMeterWidget::describe(Description<UIMeterWidget>& type)
{
    type.field("sprite", &UIMeterWidget::sprite)
        .field("maximumValue", &UIMeterWidget::maximumValue)
        .field("tweenChanges", &UIMeterWidget::tweenChanges)
        .field("maxTweenDuration", &UIMeterWidget::maxTweenDuration);
}

void UIMeterWidget::setState(int64_t curValue, int64_t maxValue, bool doTween, float setMaxTweenDuration)
{
    maxTweenDuration = setMaxTweenDuration;
    tweenChanges = doTween;
    maximumValue = maxValue;
    setCurrentValue(curValue);
}

void UIMeterWidget::setCurrentValue(int64_t newValue)
{
    value = std::max<int64_t>(newValue, 0);
    const bool isSliced = sprite->type() == Sprite::Type::Sliced;
    if (maxWidth == 0) {
        // Must be read before the width is set to 0, since it stands for a full bar from here on.
        maxWidth = sprite->size().x;
        // Nothing would ever widen a sprite of another type again.
        if (isSliced)
            CommonTransform::setWidth(sprite->transform(), 0);
    }

    if (maximumValue == 0)
        logWarning("maximumValue is 0 in UIMeterWidget. This shouldn't be allowed to happen. Check your data.");
    sprite->setFillAmount(maximumValue == 0 ? 0 : static_cast<float>(value) / maximumValue);
    if (!isSliced)
        return;

    // With a full width of 200, 30 of 120 gives 50, while 1 of 400 gives 0.5 and hides the bar.
    const float width = std::max(leastWidth, sprite->fillAmount() * maxWidth);
    sceneObject()->setActive(width > sliverWidth);
    if (width <= sliverWidth)
        return;
    if (tweenChanges)
        Tween::scaleTo(sprite->sceneObject(), Axes::x(width), {.time = getTweenDuration(width), .ease = Ease::OutQuad});
    else
        CommonTransform::setWidth(sprite->transform(), width);
}

float UIMeterWidget::getTweenDuration(float width) const
{
    // Needs the maxWidth that setCurrentValue takes. Going from 50 to 150 of 200 is a change of
    // 0.5, so a maximum of 3 gives a duration of 2.
    const float change = std::abs(sprite->size().x - width) / maxWidth;
    return (1 - change) * MIN_TWEEN_DURATION + change * maxTweenDuration;
}

} // namespace casino
