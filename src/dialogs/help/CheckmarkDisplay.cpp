/*
 * Turns one flag into two opposite active states: setChecked(true) shows checkedUI and hides
 * uncheckedUI, and false does the reverse, so the two never show together.
 */
#include "dialogs/help/CheckmarkDisplay.h"

#include "core/scene/SafeSet.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(CheckmarkDisplay, Component);

void CheckmarkDisplay::describe(Description<CheckmarkDisplay>& type)
{
    type.field("uncheckedUI", &CheckmarkDisplay::uncheckedUI).field("checkedUI", &CheckmarkDisplay::checkedUI);
}

void CheckmarkDisplay::setChecked(bool isChecked)
{
    SafeSet::sceneObjectActive(checkedUI, isChecked);
    SafeSet::sceneObjectActive(uncheckedUI, !isChecked);
}

} // namespace casino
