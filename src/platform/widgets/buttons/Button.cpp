/*
 * Derives the resting tint from the touch area's enabled state and leaves the fading to
 * ButtonColor. No flag of its own is kept, so that area alone decides whether the button is
 * clickable.
 */
#include "platform/widgets/buttons/Button.h"

#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"

namespace platform {

REGISTER_COMPONENT(Button, ButtonColor);

void Button::describe(Description<Button>& type)
{
    type.field("disabledColor", &Button::disabledColor);
}

void Button::onEnable()
{
    ButtonColor::onEnable();
    tintTo(restingTint(), 0);
}

bool Button::isClickable() const
{
    const Ref<TouchArea> area = component<TouchArea>();
    return area && area->isEnabled();
}

void Button::setClickable(bool clickable)
{
    if (const Ref<TouchArea> area = component<TouchArea>())
        area->setEnabled(clickable);
    // While the button is inactive the tint is asked for with no duration, so it is not faded.
    tintTo(restingTint(), isActiveAndEnabled() ? duration : 0);
}

Color Button::restingTint()
{
    const Ref<TouchArea> area = component<TouchArea>();
    // Without a touch area the button is not clickable, yet it rests at white and not at
    // disabledColor.
    return area && !area->isEnabled() ? disabledColor : Color::white();
}

} // namespace platform
