/*
 * Extends the friend row with a background button and a coloured border, which show whether the
 * friend can be chosen and is checked.
 */
#include "features/friends/FriendListItemMVL.h"

#include "core/scene/colors/CommonColor.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ImageButton.h"

namespace casino {

REGISTER_COMPONENT(FriendListItemMVL, FriendListItem);

void FriendListItemMVL::describe(Description<FriendListItemMVL>& type)
{
    type.field("button", &FriendListItemMVL::button).field("border", &FriendListItemMVL::border);
}

void FriendListItemMVL::setEnabled(bool isEnabled)
{
    if (button) {
        button->normalSprite = isEnabled ? FRIEND_PANEL_BACKGROUND_NORMAL : FRIEND_PANEL_BACKGROUND_DISABLED;
        button->setClickable(isEnabled);
        // Comes after the new sprite name and clickable state are set, so the button's image is
        // brought up to date with both.
        button->updateImage();
    }
    if (border)
        border->setEnabled(isEnabled);
}

void FriendListItemMVL::setChecked(bool isChecked)
{
    FriendListItem::setChecked(isChecked);
    // Only the colour depends on the check; setEnabled switches the border on and off separately.
    if (border)
        border->setColor(CommonColor::colorFromHex(isChecked ? "00FF00" : "6f328b"));
}

} // namespace casino
