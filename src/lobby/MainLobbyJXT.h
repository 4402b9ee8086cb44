/*
 * Declares a lobby on top of MainLobby that adds a slider, a 3D environment held in static members
 * and a friends list in a popout. Friends reach the screen through a ListScroller, which is handed
 * one item per friend and a member function that fills that item's panel. friendsClicked and
 * friendsMaskClicked open and close the popout and work as a pair, because swiping and
 * sparklesParticle stay switched off between the two calls.
 */
#pragma once

#include "core/Prelude.h"
#include "lobby/MainLobby.h"
#include "platform/base/StaticHeld.h"
#include "platform/base/Value.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Animator;
class Camera;
class Particles;
class RichText;
class Slider;
class Sprite;
} // namespace platform

namespace casino {

class Dict;
class ListScroller;
class ListScrollerItem;
class Lobby3DEnvironmentJXT;
class LobbyOption;
class VIPNewIcon;

/// The main lobby of the JXT edition: a scrolling list of cabinets in front of a 3D scene.
class MainLobbyJXT : public MainLobby {
public:
    static void describe(Description<MainLobbyJXT>& type);

    static constexpr int MAIN_BUTTON_SPOTS_PER_PAGE_JXT = 4;
    static constexpr const char* LOBBY_3D_TEMPLATE_PATH = "Lobby 3D/Lobby 3D Environment";
    static constexpr float TRANSITION_TIME = 0.5f;
    static constexpr float BACKGROUND_FULL_ALPHA = 0.69f;
    /// The longest that the lobby waits for its tiles' pictures before it shows.
    static constexpr float PICTURES_WAIT_LIMIT = 2;

    static void lobby3DBundleLoadSuccess(std::string assetPath, Value obj, Shared<Dict> data);
    static void lobby3DBundleLoadFailure(std::string assetPath, Shared<Dict> data);
    static void create3DEnvironment();
    static void resetStaticClassData();
    Shared<LobbyOption> findLobbyOptionForGame(const std::string& gameKey) const;
    void enableLikelyToLapseSelectMode(bool bEnable);
    void updateSubscriptionItems();
    void onSubscriptionStateChange(bool active);
    Routine transitionToVIPLobby() override;
    Routine transitionToVOZLobby() override;
    void cleanupBeforeDestroy() override;
    void sliderChanged(float val);

    // Friends

    void refreshFriendsList() override;
    // Keeps the rows and resets the gift notification on those that have a panel, whereas
    // refreshFriendsList replaces the whole set of items.
    void resetFriendsList();
    void friendsClicked();
    void friendsMaskClicked();
    void inviteFriendsClicked();
    void backPressed() override;

    // Being static, the template and the environment below belong to no single lobby object and
    // are not released when one is destroyed.
    static inline Ref<SceneObject> environment3DTemplate;
    static inline StaticHeld<Lobby3DEnvironmentJXT> environment3DAnim;

    Ref<ListScroller> scroller;
    Ref<SceneObject> scrollerViewportSizer;
    Ref<Slider> slider;
    Ref<SceneObject> top;
    Ref<SceneObject> bottom;
    Ref<Sprite> backgroundTint;
    Ref<SceneObject> friendsListPopout;
    // Shown in turn with inviteFriendsOld: showInviteButton sets both, so one is hidden whenever
    // the other is visible.
    Ref<SceneObject> inviteFriendsIncentivized;
    Ref<SceneObject> inviteFriendsOld;
    Ref<RichText> inviteFriendsText;
    Ref<ListScroller> friendsList;
    Ref<SceneObject> friendPanel;
    // Takes the place of friendPanel on small mobile devices. If the chosen template is empty, the
    // friends list gets no rows.
    Ref<SceneObject> friendPanelSmallDevice;
    Ref<SceneObject> friendsIcon;
    // May be empty; the friends code tests it before it plays or stops it.
    Ref<Particles> friendsIconSparkle;
    Ref<SceneObject> friendsIconTooltip;
    Ref<Camera> viewportCamera;
    Ref<VIPNewIcon> vipIcon;
    Ref<SceneObject> optionTemplate1X1Container;
    Ref<SceneObject> optionButtonTemplateGeneric1X2;
    Ref<SceneObject> sneakPreviewIconTemplate;
    Ref<SceneObject> sparklesParticle;
    Ref<SceneObject> autoCollectBurnerParent;
    Ref<SceneObject> inboxBurnerParent;
    Ref<Animator> autoCollectBurnerAnimation;
    Ref<Animator> inboxBurnerAnimation;

protected:
    void preAwake() override;
    void postAwake() override;
    void restorePreviousScrollPosition() override;
    void organizeOptions() override;

private:
    void collectOptions();
    Ref<SceneObject> chooseTemplate(LobbyOption& option) const;
    Routine configureOptionPanel(Shared<ListScrollerItem> item);
    Routine restoreWhenSliderReports();
    Routine slideIntoView();
    static void slideObject(const Ref<SceneObject>& object, float y);
    void fadeBackground(float alpha);
    void setBackgroundTintAlpha(float alpha);

    Routine configureFriendPanel(Shared<ListScrollerItem> item);
    // Hides the tooltip and sparkle at once, then waits for loading to end before it shows them to
    // a player who has not had the intro.
    Routine initIncentiveIntro();
    void showInviteButton(bool isIncentivized);
    // Covers the lobby's own scroller and, if there is one, the carousel, so both follow the
    // popout together.
    void enableSwiping(bool isEnabled);

    List<Shared<LobbyOption>> options;
    bool didInitSlider = false;
};

} // namespace casino
