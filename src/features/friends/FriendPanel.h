#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class TouchArea;
}

namespace casino {

class FacebookFriendInfo;
class MasterFader;
class SocialMember;

/// One member in a lobby friend bar, with the button that sends the friend credits while the server allows it.
class FriendPanel : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<FriendPanel>& type);

    void init(const Shared<SocialMember>& member, int rank);
    void resetGiftNotification();
    void activateGiftNotification();
    void deactivateGiftNotification();
    void refresh();
    void sendGiftClicked();
    void setAlpha(float alpha);

    Ref<FacebookFriendInfo> friendInfo;
    Ref<SceneObject> selfBackground;
    Ref<SceneObject> friendBackground;
    Ref<SceneObject> fbSend;
    Ref<SceneObject> sendGiftButton;
    Ref<TouchArea> sendGiftCollider;
    Ref<SceneObject> sendGiftThanks;
    Ref<SceneObject> coin;
    Ref<MasterFader> fader;

private:
    bool isPlayers() const;

    Shared<SocialMember> member;
};

} // namespace casino
