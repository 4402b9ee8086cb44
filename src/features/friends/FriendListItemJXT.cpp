/*
 * Extends the friend row with a button that can be switched off and a second box for the unchecked
 * state.
 */
#include "features/friends/FriendListItemJXT.h"

#include "core/scene/SafeSet.h"
#include "platform/templates/Description.h"
#include "platform/widgets/buttons/Button.h"

namespace casino {

REGISTER_COMPONENT(FriendListItemJXT, FriendListItem);

void FriendListItemJXT::describe(Description<FriendListItemJXT>& type)
{
    type.field("button", &FriendListItemJXT::button).field("checkboxUnchecked", &FriendListItemJXT::checkboxUnchecked);
}

void FriendListItemJXT::setEnabled(bool isEnabled)
{
    if (button)
        button->setClickable(isEnabled);
}

void FriendListItemJXT::setChecked(bool isChecked)
{
    // The base shows or hides the check mark, and the empty box takes the opposite state, so both
    // must change in the same call.
    FriendListItem::setChecked(isChecked);
    SafeSet::sceneObjectActive(checkboxUnchecked, !isChecked);
}

} // namespace casino
