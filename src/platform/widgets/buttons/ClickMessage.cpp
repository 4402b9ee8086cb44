/*
 * Translates pointer messages into triggers and, on the chosen one, sends a message with a
 * configurable name. The handlers meet in sendOn(), which checks the trigger and the enabled flag
 * before it calls send(). A direct call of send() skips both checks.
 */
#include "platform/widgets/buttons/ClickMessage.h"

#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Widgets.h"

namespace platform {

REGISTER_COMPONENT(ClickMessage, casino::RuxoCoroutineBehaviour);

void ClickMessage::describe(Description<ClickMessage>& type)
{
    type.field("target", &ClickMessage::target)
        .field("functionName", &ClickMessage::functionName)
        .field("trigger", &ClickMessage::trigger)
        .field("includeChildren", &ClickMessage::includeChildren)
        .method("OnClick", &ClickMessage::OnClick)
        .method("OnPress", &ClickMessage::OnPress)
        .method("OnHover", &ClickMessage::OnHover);
}

void ClickMessage::OnClick()
{
    sendOn(Trigger::OnClick);
}

void ClickMessage::OnPress(bool isPressed)
{
    sendOn(isPressed ? Trigger::OnPress : Trigger::OnRelease);
}

void ClickMessage::OnHover(bool isOver)
{
    sendOn(isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut);
}

void ClickMessage::sendOn(Trigger happened)
{
    if (isEnabled() && trigger == happened)
        send();
}

void ClickMessage::send()
{
    // An empty name means that nothing is wanted, so it ends without the warning below.
    if (functionName.empty())
        return;
    const Ref<SceneObject> own = sceneObject();
    // Passed on under its own name, a pointer message would come straight back here.
    const bool wouldReturn = functionName == "OnClick" || functionName == "OnPress" || functionName == "OnHover";
    if (wouldReturn && target == own)
        return;

    // A broadcast starts at the target, or without one at its own object. Otherwise notify() tries
    // the target alone, or climbs if none is set. For the three pointer names that climb starts at
    // the parent, which keeps it clear of this component.
    const bool wasTaken = includeChildren
        ? (target ? target : own)->broadcastMessage(functionName, own)
        : Widgets::notify(wouldReturn ? own->parent() : own, target, functionName, own);
    if (!wasTaken && own)
        logWarning("Nothing takes the message \"" + functionName + "\" of " + own->path());
}

} // namespace platform
