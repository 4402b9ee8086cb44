/*
 * Holds the checked state and carries out a change in a fixed order: store it, show the mark,
 * raise the event, then notify the receiver. Clicks pass through the same setChecked() as calls
 * from code.
 */
#include "platform/widgets/controls/CheckBox.h"

#include "platform/templates/Description.h"
#include "platform/widgets/Widgets.h"

namespace platform {

REGISTER_COMPONENT(CheckBox, casino::RuxoCoroutineBehaviour);

void CheckBox::describe(Description<CheckBox>& type)
{
    type.field("isChecked", &CheckBox::m_isChecked)
        .field("checkMark", &CheckBox::checkMark)
        .field("eventReceiver", &CheckBox::eventReceiver)
        .field("functionName", &CheckBox::functionName)
        .method("OnClick", &CheckBox::OnClick);
}

void CheckBox::setChecked(bool checked)
{
    // Setting the present state again tells nobody, so a listener can repeat the value it was
    // given without starting a loop.
    if (checked == m_isChecked)
        return;
    m_isChecked = checked;
    showState();
    onStateChange(checked);
    Widgets::notify(sceneObject(), eventReceiver, functionName, checked);
}

void CheckBox::OnClick()
{
    if (isEnabled())
        setChecked(!m_isChecked);
}

void CheckBox::showState()
{
    if (checkMark)
        checkMark->setActive(m_isChecked);
}

} // namespace platform
