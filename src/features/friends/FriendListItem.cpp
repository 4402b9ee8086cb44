/*
 * Runs one selectable friend row, dividing its height between the name and an optional flavor
 * line. The name label belongs to the nested FacebookFriendInfo, and setFlavorText resizes and
 * moves it there. Clicks go out through clickCallback, while setEnabled and setChecked can be
 * overridden by rows with other artwork.
 */
#include "features/friends/FriendListItem.h"

#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "features/friends/FacebookFriendInfo.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(FriendListItem, RuxoCoroutineBehaviour);

void FriendListItem::describe(Description<FriendListItem>& type)
{
    type.field("friendInfo", &FriendListItem::friendInfo)
        .field("flavorTextLabel", &FriendListItem::flavorTextLabel)
        .field("checkbox", &FriendListItem::checkbox)
        .field("nameLabelNoFlavorTextHeight", &FriendListItem::nameLabelNoFlavorTextHeight)
        .field("nameLabelWithFlavorTextHeight", &FriendListItem::nameLabelWithFlavorTextHeight)
        .field("nameLabelNoFlavorTextY", &FriendListItem::nameLabelNoFlavorTextY)
        .field("nameLabelWithFlavorTextY", &FriendListItem::nameLabelWithFlavorTextY)
        .method("buttonClicked", &FriendListItem::buttonClicked);
}

std::string FriendListItem::flavorText() const
{
    return flavorTextLabel ? flavorTextLabel->text() : std::string();
}

void FriendListItem::setFlavorText(const std::string& value)
{
    // A row without a flavor label also keeps the name's layout untouched.
    if (!flavorTextLabel)
        return;
    flavorTextLabel->setText(value);
    if (!friendInfo || !friendInfo->nameSdfText)
        return;
    const Ref<RichText>& name = friendInfo->nameSdfText;
    const bool hasFlavor = !value.empty();
    // Height and position change together. With the default numbers, a non-empty line gives the
    // name height 80 at y -46, and an empty one gives 136 at y -80.
    name->boxSize.y = static_cast<float>(hasFlavor ? nameLabelWithFlavorTextHeight : nameLabelNoFlavorTextHeight);
    CommonTransform::setY(
        name->transform(), static_cast<float>(hasFlavor ? nameLabelWithFlavorTextY : nameLabelNoFlavorTextY));
}

void FriendListItem::setChecked(bool isChecked)
{
    SafeSet::sceneObjectActive(checkbox, isChecked);
}

void FriendListItem::buttonClicked()
{
    // The row passes itself along, so one callback can serve many rows; with no callback set, a
    // click does nothing.
    if (clickCallback)
        clickCallback(this);
}

} // namespace casino
