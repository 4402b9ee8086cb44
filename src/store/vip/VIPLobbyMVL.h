#pragma once

#include "platform/base/OrderedMap.h"
#include "store/vip/VIPLobby.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

class FacebookFriendInfo;
class PageScroller;

/// The MVL room: the machines on pages, the early-access machine in a slot of its own, the player's panel, and
/// curtains that close over the way out.
class VIPLobbyMVL : public VIPLobby {
public:
    static void describe(Description<VIPLobbyMVL>& type);

    /// Wider screens than this leave out the room's own back control: the top bar's lobby button is enough.
    static constexpr float IPAD_ASPECT = 1.33f;

    Routine transitionToMainLobby() override;
    Shared<VIPLevel> refreshUI() override;
    void benefitsClicked() override;
    int getTrackedScrollPosition() const override;

    Ref<SceneObject> vipBackButton;
    Ref<FacebookFriendInfo> vipFriendInfo;
    Ref<SceneObject> vipEarlyAccessParent;
    Ref<RichText> vipPlayerNameLabel;
    Ref<RichText> vipPlayerStatusLabel;
    Ref<RichText> vipPlayerPointsLabel;
    Ref<SceneObject> vipPlayerInfo;
    Ref<PageScroller> vipPageScroller;
    Ref<SceneObject> transitionTemplate;
    Ref<SceneObject> progressParent;
    Ref<SceneObject> nextElementsParent;

protected:
    void onCreate() override;

private:
    void onCreateVIPPagePanel(Ref<SceneObject> panel, int index);
    void onDestroyVIPPagePanel(Ref<SceneObject> panel, int index);
    void showOffscreenVIPPanels();
    void hideOffscreenVIPPanels();
    /// Where the room opens: the remembered place, or the row that ends with the last machine of the level wanted.
    int openingPosition();

    OrderedMap<int, Ref<SceneObject>> createdPanels;
};

} // namespace casino
