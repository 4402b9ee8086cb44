/*
 * Joins a button's widgets to callbacks registered in code. The callbacks share one argument
 * dictionary, which is filled at registration, gets the sender added on a click and is then passed
 * to them. Enabling and disabling is handed on to the click, touch and scale components together.
 */
#include "ui/buttons/ButtonHandler.h"

#include "core/collections/Dict.h"
#include "core/scene/SafeSet.h"
#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/Button.h"
#include "platform/widgets/buttons/ButtonScale.h"
#include "platform/widgets/buttons/ImageButton.h"

namespace casino {

REGISTER_COMPONENT(ButtonHandler, Component);

void ButtonHandler::describe(Description<ButtonHandler>& type)
{
    type.field("buttonScale", &ButtonHandler::buttonScale)
        .field("button", &ButtonHandler::button)
        .field("spriteCollider", &ButtonHandler::spriteCollider)
        .field("sprite", &ButtonHandler::sprite)
        .field("label", &ButtonHandler::label)
        .method("OnClick", &ButtonHandler::OnClick);
}

void ButtonHandler::setEnabled(bool enabled)
{
    _isEnabled = enabled;
    // An ImageButton on this object is looked for only when no Button is set.
    if (button)
        button->setClickable(enabled);
    else if (const auto imageButton = component<ImageButton>())
        imageButton->setClickable(enabled);
    if (const auto area = spriteCollider ? spriteCollider : component<TouchArea>())
        area->setEnabled(enabled);
    if (const auto scale = buttonScale ? buttonScale : component<ButtonScale>())
        scale->setEnabled(enabled);
}

std::string ButtonHandler::text() const
{
    return label ? label->text() : "";
}

void ButtonHandler::setText(const std::string& text)
{
    SafeSet::labelText(label, text);
}

void ButtonHandler::registerEventDelegate(onClickDelegate callback, Shared<Dict> newArgs)
{
    if (newArgs && args)
        logWarning("ButtonHandler -- registerEventDelegate -- button callback already has arguments set, arguments "
                   "will get overwritten");
    // If the merge fails, the old arguments stay, yet the callback is still registered below.
    if (!args || args == newArgs || args->merge(newArgs))
        args = std::move(newArgs);
    else
        logError("ButtonHandler -- registerEventDelegate -- failed to merge arguments.");

    // Taking it out first keeps a repeated registration from adding a second entry.
    OnClicked.remove(callback);
    OnClicked.add(std::move(callback));
}

void ButtonHandler::unregisterEventDelegate(const onClickDelegate& callback, bool removeAll)
{
    OnClicked.remove(callback);
    // OnClicked is public, so a callback added to it directly may be there more than once.
    while (removeAll && OnClicked.contains(callback))
        OnClicked.remove(callback);
}

void ButtonHandler::OnClick()
{
    if (OnClicked.empty())
        return;
    if (!args)
        args = makeShared<Dict>();
    // This writes into the same dictionary that the caller registered, replacing the sender of the
    // last click.
    args->set(D::CALLING_OBJECT, sceneObject());
    OnClicked(args);
}

} // namespace casino
