#pragma once

#include "core/Prelude.h"
#include "platform/base/Delegate.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
}

namespace casino {

class FacebookFriendInfo;

/// One friend in the friend selector's list, with a line of flavour text under the name and a check mark.
class FriendListItem : public RuxoCoroutineBehaviour {
public:
    using ClickCallback = Delegate<void(Ref<FriendListItem>)>;

    static void describe(Description<FriendListItem>& type);

    std::string flavorText() const;
    /// The name moves up and shrinks to make room for the flavour line, and takes the whole height without one.
    void setFlavorText(const std::string& value);
    virtual void setEnabled(bool isEnabled) {}
    virtual void setChecked(bool isChecked);
    void buttonClicked();

    Ref<FacebookFriendInfo> friendInfo;
    Ref<RichText> flavorTextLabel;
    Ref<SceneObject> checkbox;
    int nameLabelNoFlavorTextHeight = 136;
    int nameLabelWithFlavorTextHeight = 80;
    int nameLabelNoFlavorTextY = -80;
    int nameLabelWithFlavorTextY = -46;
    ClickCallback clickCallback;
};

} // namespace casino
