/*
 * Keeps a button's look in step with whether it can be pressed. The button's own clickable flag is
 * the only record of that state: setIsEnabled writes it and update reads it back to decide whether
 * to throb.
 */
#include "store/vip/LinkedVipActionButton.h"

#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/buttons/Button.h"
#include "ui/effects/throbs/Throbamatic.h"

namespace casino {

REGISTER_COMPONENT(LinkedVipActionButton, RuxoCoroutineBehaviour);

void LinkedVipActionButton::describe(Description<LinkedVipActionButton>& type)
{
    type.field("button", &LinkedVipActionButton::button)
        .field("label", &LinkedVipActionButton::label)
        .field("throbSizer", &LinkedVipActionButton::throbSizer)
        .field("sparkleParticles", &LinkedVipActionButton::sparkleParticles);
}

// Without a throbSizer no throbber is made, and update then does nothing.
void LinkedVipActionButton::onCreate()
{
    if (throbSizer)
        throbber = makeShared<Throbamatic>(
            Ref<RuxoCoroutineBehaviour>(this), throbSizer, THROB_DELAY, THROB_SCALE, THROB_DURATION);
}

void LinkedVipActionButton::update()
{
    if (throbber && isEnabled())
        throbber->update();
}

bool LinkedVipActionButton::isEnabled() const
{
    return button && button->isClickable();
}

// Needs both button and label to be set; only the particles are optional. The label turns white or
// takes the button's disabled colour.
void LinkedVipActionButton::setIsEnabled(bool value)
{
    button->setClickable(value);
    label->setColor(value ? Color::white() : button->disabledColor);
    if (sparkleParticles)
        sparkleParticles->setActive(value);
}

} // namespace casino
