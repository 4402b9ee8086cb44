#include "ui/buttons/ButtonHandler.h"

#include "core/collections/Dict.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(ButtonHandler, Component);

void ButtonHandler::describe(Description<ButtonHandler>& type)
{
    type.field("label", &ButtonHandler::label).method("OnClick", &ButtonHandler::OnClick);
}

void ButtonHandler::setText(const std::string& text)
{
    if (label)
        label->setText(text);
}

void ButtonHandler::OnClick()
{
    for (const onClickDelegate& callback : List(OnClicked))
        callback(Dict::create(D::CALLING_OBJECT, sceneObject()));
}

} // namespace casino
