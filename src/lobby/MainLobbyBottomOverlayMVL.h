/*
 * Declares the bar's layout constants, the widgets bound to it by name in describe(), and the
 * state its lists and slides share. Position is not kept in a field: isExpanded() and
 * isCollapsed() work it out from the transform. The two lists hold the data that panel callbacks
 * index into, so list and scroller have to be changed together.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/base/StaticHeld.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/tween/Ease.h"

namespace platform {
class Anchor;
class RichText;
class Sprite;
class Stretch;
} // namespace platform

namespace casino {

class FacebookFriendInfo;
class FacebookMember;
class FriendPanel;
class GameTimer;
class PlayerScroller;
class SocialMember;

/// The bar along the bottom of the paged lobby. Collapsed it shows its tabs; a tab slides it up over a dimmed lobby
/// with the friends ranked by credits, or with today's race.
class MainLobbyBottomOverlayMVL : public RuxoCoroutineBehaviour {
public:
    // The order of the values does not affect the layout, as selectBottomTab() treats whatever is
    // not FRIENDS as the race.
    enum class BottomTab { FRIENDS = 0, DAILY_RACE = 1 };

    static void describe(Description<MainLobbyBottomOverlayMVL>& type);

    // Local y of the collapsed bar. The open position is 0, so the bar travels 376 units, or 486
    // on a small device.
    static constexpr int FRIENDS_OFF_Y = -376;
    static constexpr int FRIENDS_OFF_Y_SMALL_DEVICE = -486;
    static constexpr int FRIENDS_ON_Y = 0;
    // Lies above the open position. Both slides pass through it, which gives the bar its bounce.
    static constexpr int FRIENDS_SLIDE_OVERSHOOT = 60;
    static constexpr float FRIENDS_SLIDE_TIME = 0.25f;
    static constexpr float DAILY_RACE_FLAG_ANIM_INTERVAL = 5;
    static constexpr float DAILY_RACE_FLAG_ANIM_TIME = 0.35f;
    static constexpr float DAILY_RACE_BEGINS_BG_PIXEL_OFFSET = 365;
    static constexpr float DAILY_RACE_BEGINS_BG_SMALL_DEVICE_PIXEL_OFFSET = 560;
    static constexpr float DAILY_RACE_TOOLTIP_AUTOHIDE_TIME = 10;
    static constexpr float MASK_ALPHA = 0.6f;
    static constexpr float DAILY_RACE_REFRESH_SLIDE_TIME = 0.25f;
    // Pause between the drop of the old race list and the rise of the new one, during which the
    // loading label shows.
    static constexpr float DAILY_RACE_REFRESH_WAIT_TIME = 0.5f;
    // Marks the home offset as not yet recorded, so it has to be a value no real anchor offset
    // takes.
    static constexpr float DAILY_RACE_SCROLL_ANCHOR_DEFAULT = -99999;
    // Used as the flag's x scale, and negated to show it mirrored.
    static constexpr float FLAG_WIDTH = 162;

    static Held<MainLobbyBottomOverlayMVL> instance() { return current; }

    int friendsOffY() const;
    bool isExpanded() const;
    bool isCollapsed() const;

    void refreshUI();
    void selectBottomTab(BottomTab tab);
    void update() override;
    void resolutionChangeHandler();
    /// A count of 0 or less keeps the last.
    void initializeFriendsPageScroller(int visiblePanels);
    // As with the friends, a count of 0 or less keeps the last. The rebuild runs as a routine, so
    // the list may not be ready when this returns.
    void initializeDailyRacePageScroller(int visiblePanels);
    Routine refreshDailyRacePageScroller();
    void updateDailyRaceScrollAnchor(float y);
    void onCreateFriendPanel(Ref<SceneObject> panel, int index);
    void onCreateDailyRacePanel(Ref<SceneObject> panel, int index);
    // Shared by the scroller's panels and the pinned copy. Places count down with the index, so
    // the last racer in the list is number 1.
    void initDailyRacePanel(const Ref<SceneObject>& panel, int index);
    void resetAllGiftNotifications();
    void resetGiftNotification(Ref<SceneObject> panel, int index);
    void refreshFriendsRanks();
    /// The player's own panel, after the credits change.
    void refreshUserPanel();
    Routine expand();
    Routine collapse();
    void updateMaskAlpha(float alpha);
    void hideMask();
    void showDailyRaceTooltip(bool doForce);
    void hideDailyRaceTooltip();
    void hideTooltips() { hideDailyRaceTooltip(); }

    void friendsTabClicked();
    void dailyRaceTabClicked();
    void maskClicked();
    void clickFacebookLogin();
    void clickInviteFriends();
    void clickAskForCredits();
    void clickLinkedVipLogin();
    void lastWinnerClicked();
    void todaysPrizeClicked();

    Ref<SceneObject> friendsPanel;
    Ref<SceneObject> friendsTabPanel;
    Ref<Stretch> friendsTabStretch;
    Ref<SceneObject> dailyRacePanel;
    Ref<SceneObject> dailyRaceTabPanel;
    List<Ref<SceneObject>> dailyRaceTabFlags;
    Ref<SceneObject> facebookConnectTabPanelHalf;
    Ref<SceneObject> friendsTabPanelThird;
    Ref<SceneObject> dailyRaceTabPanelThird;
    Ref<SceneObject> linkedVipTabPanelHalf;
    Ref<SceneObject> linkedVipTabPanelThird;
    Ref<PlayerScroller> friendsScroller;
    Ref<PlayerScroller> dailyRaceScroller;
    Ref<SceneObject> panelSizer;
    Ref<Sprite> mask;
    Ref<SceneObject> dailyRaceTooltip;
    Ref<RichText> dailyRaceTooltipLabel;
    Ref<RichText> dailyRaceTooltipTimeRemainingLabel;
    Ref<SceneObject> dailyRaceTodaysPrizeButton;
    Ref<RichText> dailyRacePrizeLabel;
    Ref<RichText> dailyRaceTimeRemainingLabel;
    Ref<SceneObject> dailyRaceBeginsSoon;
    Ref<Stretch> dailyRaceBeginsBgStretch;
    Ref<FacebookFriendInfo> lastWinnerInfo;
    Ref<Anchor> dailyRaceScrollAnchor;
    Ref<RichText> fbConnectLabelHalf;
    Ref<RichText> linkedVipConnectLabelHalf;
    Ref<RichText> linkedVipConnectLabelThird;

    // Sorted by SocialMember::sortCredits before the scroller is filled. Panels find their member
    // here by index.
    List<Shared<SocialMember>> activeFriends;
    List<Shared<FacebookMember>> dailyRaces;
    BottomTab selectedBottomTab = BottomTab::FRIENDS;
    Shared<GameTimer> dailyRaceFlagTimer;
    int lastRacerCount = 0;
    // A second copy of the player's own race panel, fixed to the scroll anchor. It shows once the
    // list has been scrolled past the real one.
    Ref<SceneObject> pinnedDailyRacePanel;
    float pinnedDailyRaceScrollX = 0;
    // Cleared at the end of a refresh that filled the list. Until then a refresh does not slide.
    bool isFirstDailyRaceRefresh = true;
    float dailyRaceScrollAnchorOffsetHomeY = DAILY_RACE_SCROLL_ANCHOR_DEFAULT;
    // Last positive count reported by the scroller, used again when a caller passes 0.
    int visibleFriends = 0;
    int visibleDailyRaces = 0;
    // Unset until the scroller makes the player's panel, and refreshUserPanel() does nothing
    // before that.
    Ref<FriendPanel> userPanel;

protected:
    void onCreate() override;
    void onStart() override;

private:
    void setY(float y);
    float y() const;
    void countNav(const std::string& kingdom, const std::string& phylum, const std::string& klass);
    void slideTo(float y, float time, Ease ease);

    static inline StaticHeld<MainLobbyBottomOverlayMVL> current;
};

} // namespace casino
