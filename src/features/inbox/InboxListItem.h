#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class ImageButton;
class Renderer;
class RichText;
class Sprite;
class Texture;
} // namespace platform

namespace casino {

class FacebookFriendInfo;
class InboxDialog;
class InboxItem;
class ListScrollerItem;

/// One row of the inbox. It keeps a downloaded friend picture when a built-in one replaces it.
class InboxListItem : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<InboxListItem>& type);

    void clickButton();
    void clickClose();
    void resetFriendImage();
    void friendImageRecover();

    Shared<InboxItem> item;
    Shared<ListScrollerItem> scrollerItem;
    Ref<Sprite> background;
    Ref<RichText> messageLabel;
    Ref<RichText> buttonLabel;
    Ref<ImageButton> button;
    Ref<SceneObject> closeButton;
    Ref<FacebookFriendInfo> friendInfo;
    Shared<Texture> friendImage;
    Ref<SceneObject> gamePicParent;
    Ref<Renderer> gamePicRenderer;
    Ref<SceneObject> limitReachedLabel;
    Ref<SceneObject> charmParent;
    Ref<Sprite> charmIcon;
    Ref<InboxDialog> dialog;

protected:
    /// No routines run on a row: the dialog runs them on itself.
    void lateUpdate() override { friendImageRecover(); }

private:
    Shared<Texture> shownFriendTexture() const;
    bool isBuiltInPicture(const Shared<Texture>& texture) const;
};

} // namespace casino
