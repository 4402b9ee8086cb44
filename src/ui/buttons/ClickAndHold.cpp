/*
 * Turns a long press into one message. OnPress notes the start time, update polls it against
 * holdTime, and send delivers functionName to the target.
 */
#include "ui/buttons/ClickAndHold.h"

#include "platform/engine/Time.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ClickAndHold, RuxoCoroutineBehaviour);

void ClickAndHold::describe(Description<ClickAndHold>& type)
{
    type.field("holdTime", &ClickAndHold::holdTime)
        .field("target", &ClickAndHold::target)
        .field("functionName", &ClickAndHold::functionName)
        .field("includeChildren", &ClickAndHold::includeChildren)
        .method("OnPress", &ClickAndHold::OnPress);
}

void ClickAndHold::update()
{
    if (!startClickTime || Time::realTime() - *startClickTime < holdTime)
        return;
    // Cleared before sending, so one press sends at most once.
    startClickTime.reset();
    send();
}

void ClickAndHold::OnPress(bool isPressed)
{
    // A release before holdTime has passed clears the start, which cancels the message.
    startClickTime = isPressed ? std::optional(Time::realTime()) : std::nullopt;
}

void ClickAndHold::send()
{
    if (functionName.empty())
        return;
    if (!target)
        target = sceneObject();
    if (includeChildren)
        target->broadcastMessage(functionName, sceneObject());
    else
        target->sendMessage(functionName, sceneObject());
}

} // namespace casino
