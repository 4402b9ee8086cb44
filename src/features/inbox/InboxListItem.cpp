#include "features/inbox/InboxListItem.h"

#include "features/friends/FacebookFriendInfo.h"
#include "features/inbox/InboxDialog.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ImageButton.h"

namespace casino {

REGISTER_COMPONENT(InboxListItem, RuxoCoroutineBehaviour);

void InboxListItem::describe(Description<InboxListItem>& type)
{
    type.field("background", &InboxListItem::background)
        .field("messageLabel", &InboxListItem::messageLabel)
        .field("buttonLabel", &InboxListItem::buttonLabel)
        .field("button", &InboxListItem::button)
        .field("closeButton", &InboxListItem::closeButton)
        .field("friendInfo", &InboxListItem::friendInfo)
        .field("gamePicParent", &InboxListItem::gamePicParent)
        .field("gamePicRenderer", &InboxListItem::gamePicRenderer)
        .field("limitReachedLabel", &InboxListItem::limitReachedLabel)
        .field("charmParent", &InboxListItem::charmParent)
        .field("charmIcon", &InboxListItem::charmIcon)
        .method("clickButton", &InboxListItem::clickButton)
        .method("clickClose", &InboxListItem::clickClose);
}

void InboxListItem::clickButton()
{
    if (const Held<InboxDialog> inbox = InboxDialog::instance)
        inbox->clickItemAccept(scrollerItem);
}

void InboxListItem::clickClose()
{
    if (dialog)
        dialog->closeItem(item, Ref<InboxListItem>(this));
}

Shared<Texture> InboxListItem::shownFriendTexture() const
{
    if (!friendInfo || !friendInfo->image)
        return nullptr;
    const Shared<Material> material = friendInfo->image->sharedMaterial();
    return material ? material->mainTexture() : nullptr;
}

// The widget's built-in pictures are its two defaults. A downloaded one carries the name of the address it came from,
// so a name alone does not tell them apart: a row that the list builds again for the same friend would keep the default
// that it is given first, since the widget does not fetch a friend's picture again for the same friend.
bool InboxListItem::isBuiltInPicture(const Shared<Texture>& texture) const
{
    return texture && (texture == friendInfo->defaultMale || texture == friendInfo->defaultFemale);
}

void InboxListItem::resetFriendImage()
{
    const Shared<Texture> shown = shownFriendTexture();
    if (shown && !isBuiltInPicture(shown))
        friendImage = shown;
}

void InboxListItem::friendImageRecover()
{
    const Shared<Texture> shown = shownFriendTexture();
    if (shown && isBuiltInPicture(shown) && friendImage)
        friendInfo->image->sharedMaterial()->setMainTexture(friendImage);
}

} // namespace casino
