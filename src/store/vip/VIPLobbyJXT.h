#pragma once

#include "store/vip/VIPLobby.h"

namespace platform {
class Camera;
} // namespace platform

namespace casino {

class ListScroller;
class ListScrollerItem;

/// The JXT room: a list of cabinets over the hall, between two bars that slide in and out.
class VIPLobbyJXT : public VIPLobby {
public:
    static void describe(Description<VIPLobbyJXT>& type);

    static constexpr float SLIDE_TIME = 0.5f;

    void organizeOptions() override;
    Routine transitionToMainLobby() override;
    Shared<VIPLevel> refreshUI() override;
    int getTrackedScrollPosition() const override { return 1; }

    void vipDetailsClicked();
    void vipInfoIconClicked();
    void updateUDState();

    Ref<ListScroller> scroller;
    Ref<SceneObject> scrollerViewportSizer;
    Ref<SceneObject> top;
    Ref<SceneObject> bottom;
    Ref<Camera> viewportCamera;
    Ref<SceneObject> progressUI;
    Ref<SceneObject> topTierUI;
    Ref<RichText> topTierPercentLabel;
    Ref<VIPNewIcon> topTierIcon;
    Ref<RichText> ulmaryDenLabel;
    Ref<SceneObject> ulmaryDenInfoIcon;
    /// The early-access machine's tile, a premium one; without it that machine takes the room's own tile.
    Ref<SceneObject> earlyAccessButtonTemplate;

protected:
    void onCreate() override;

private:
    Routine configureOptionPanel(Shared<ListScrollerItem> item);
    Routine slideIntoView();
    static void slideObject(const Ref<SceneObject>& object, float y);
};

} // namespace casino
