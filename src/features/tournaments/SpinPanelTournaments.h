#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <optional>

namespace platform {
class Grid;
class ImageButton;
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class FacebookFriendInfo;
class FacebookMember;
class GameTimer;
class TournamentsPlayerPanel;
class UIMeterWidget;

/// The tournament's strip beside the reels: the pool and place prizes, the time left, three rows of players around
/// the player or at the top, and the player's marker, which glides to the player's place.
class SpinPanelTournaments : public RuxoCoroutineBehaviour {
public:
    static constexpr float SLIDE_TIME = 0.35f;
    static constexpr float FLOATING_PLAYER_SLIDE_TIME = 2.0f;
    static constexpr float EXPANDED_ELEMENTS_COLLAPSED_X = -308;
    static constexpr float COLLAPSED_ELEMENTS_EXPANDED_X = -60;
    static constexpr int METER_SECONDS_MAX = 60;
    static constexpr int ORANGE_TIME_THRESHOLD = 60;
    static constexpr int RED_TIME_THRESHOLD = 10;

    static void describe(Description<SpinPanelTournaments>& type);

    /// The colour of a row's background or the marker's pointer; below 1 none.
    static int getSpriteRank(const Shared<FacebookMember>& member, int rank);

    /// Binds the marker to the player's own member, once it is listed.
    void initWithUserMember();
    /// Whether the expanded strip stands clear of the reels on this screen; none while the reels or the strip cannot
    /// be measured yet.
    std::optional<bool> roomBesideTheReels() const;
    void refreshPlayers();
    void refreshPrizes();
    void slidePanel(bool toExpanded);
    void setButtons(bool isEnabled);
    /// A celebration over the machine fades the strip beside the reels with the panel over its anchor, which fades
    /// each of its pieces on its own: the tab, which the open strip covers, would read through it. While shaded, the
    /// strip leaves undrawn what its open view covers, so that it fades as one piece.
    void setShaded(bool shaded);

    void collapseClicked();
    void expandClicked();
    void showTopThreeClicked();
    void showRankedClicked();
    void rulesClicked();

    Ref<SceneObject> sliderParent;
    Ref<SceneObject> collapsedSliderParent;
    Ref<FacebookFriendInfo> floatingPlayer;
    Ref<Sprite> floatingPlayerPanel;
    Ref<Transform> floatingPositionFirst;
    Ref<Transform> floatingPositionSecond;
    Ref<Transform> floatingPositionThird;
    Ref<Transform> floatingPositionFourth;
    Ref<Transform> floatingPositionLast;
    Ref<RichText> floatingTimerLabel;
    Ref<RichText> endsInTimerLabel;
    Ref<SceneObject> rankedElements;
    Ref<SceneObject> top3Elements;
    List<Ref<ImageButton>> buttonsToDisableDuringSpin;
    Ref<RichText> prizePoolAmountLabel;
    List<Ref<RichText>> placePrizeLabels;
    Ref<TournamentsPlayerPanel> playerPanelTemplate;
    Ref<Grid> playerPanelsGrid;
    Ref<RichText> playersCountLabel;
    Ref<UIMeterWidget> timerMeter;

    bool didInit = false;
    bool needsRefresh = true;
    List<Ref<TournamentsPlayerPanel>> playerPanels;
    bool isExpanded = true;
    bool isShowingMyRank = true;
    bool isSliding = false;
    bool didFindUserMember = false;
    Color meterColorNormal = Color::white();
    Color meterColorOrange;
    Color meterColorRed;
    Shared<GameTimer> timerUIUpdateTimer;
    /// The smallest the strip is made to fit beside the reels, so that its expand button stays easy to tap; beside the
    /// widest frames at 4:3 the tab stands at it.
    static constexpr float MIN_FIT_SCALE = 0.55f;
    /// Kept between the strip and the rim, in pixels, open or as its fitted tab: as far as the lines tags beside the
    /// reels stand from most rims, so that the strip does not read as leaning on the frame.
    static constexpr float FIT_GAP_PIXELS = 10;

protected:
    void onCreate() override;
    void update() override;
    void onDisable() override;

private:
    /// Where the room left of the reels is narrower than the tab and the marker, as at 4:3, the strip is made as much
    /// smaller as keeps them off the rim.
    void fitTabBesideTheReels();
    /// Closes the strip where the screen turns too narrow for it beside the reels, as a window does when it is made
    /// 4:3, and opens it again where the room comes back, unless the player has opened or closed it since.
    void followTheRoomBesideTheReels();
    /// The spin panel's tags of lines or ways at the left make way for the strip and its marker.
    void keepSideInfoClear();
    /// Where a machine slides the top bar away into a bonus, the strip that hangs beside it slides away with it, and it
    /// comes back with the bar.
    void goWithTheTopBar();
    Routine stopSliding(float delay);
    /// Draws the tab, or leaves it out while it lies wholly behind the open strip under a shade.
    void coverTheTabWhileShaded();
    float markerHeight() const;
    void setMarkerY(float y);
    void count(const std::string& kingdom) const;

    Vec3 authoredScale = Vec3::one();
    /// The room beside the reels when the strip last followed it; none until it could be measured.
    std::optional<bool> followedRoom;
    /// The strip was closed for want of room, not by the player.
    bool isClosedForRoom = false;
    /// The player's buttons are on: no spin or bonus runs.
    bool areButtonsEnabled = true;
    /// A spin has started since the strip last looked at the room beside the reels.
    bool isClosingForSpin = false;
    /// A celebration's shade lies over the strip.
    bool isShaded = false;
    /// The share of its own size at which the tab last stood beside the reels.
    float tabFitScale = 1;
    /// The strip's own place, beside the top bar where the bar rests; none until the strip first looked.
    std::optional<Vec3> restingPlace;
};

} // namespace casino
