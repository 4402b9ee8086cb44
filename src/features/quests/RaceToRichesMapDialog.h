#pragma once

#include "dialogs/DialogBase.h"
#include "platform/base/StaticHeld.h"

namespace platform {
class Animator;
class Panel;
class Particles;
class Renderer;
class RichText;
class Sprite;
class TextInput;
class TouchArea;
} // namespace platform

namespace casino {

class DialogType;
class FacebookFriendInfo;
class JSON;
class RaceToRichesMapNode;
class SdfTextFader;
class SwipeArea;
class Throbamatic;

/// The race as a map of numbered stops: where the player and friends stand, what the next stop holds and how long is
/// left. Opened for a milestone, it flies the token to the stop reached and gives that stop's reward.
class RaceToRichesMapDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE_FORMAT = "race_to_riches_map_{0}";
    static constexpr const char* MAP_PATH_FORMAT = "misc_dialogs/RTR/{0}/Map_Background.jpg";
    static constexpr const char* SHARE_PATH_FORMAT = "misc_dialogs/RTR/{0}/Share_Background.jpg";
    static constexpr float SCALE_AT_ZOOM_OUT = 0.554f;
    static constexpr float SCALE_AT_ZOOM_IN = 1.0f;
    static constexpr float ZOOM_TIME = 0.25f;
    static constexpr int FLYING_COIN_COUNT = 10;
    static constexpr float SPECIAL_PRIZE_DELAY = 1.0f;

    static void describe(Description<RaceToRichesMapDialog>& type);

    static void showDialog(const Shared<JSON>& milestone, bool shouldShowShare, const std::string& motdKey);
    static Shared<DialogType> getDialogType();
    /// Run by a dialog that paid a reward of the map's: brings back a fresh map that offers to share the win.
    static Routine reShowIfNecessary(int64_t winnings);
    static Held<RaceToRichesMapDialog> instance() { return current; }
    static void resetStaticClassData();

    void init() override;
    void close() override;
    void onFadeInComplete() override;

    void placePlayerIconAtNode(const Ref<SceneObject>& go, int nodeNo, bool isImmediate, int offsetIndex);
    void setNextRewardDisplay();
    void fadeInMainContent();
    void setMainContentAlpha(float alpha);
    void updateTimeRemaining();
    static void setTimeRemainingLabels(const Ref<RichText>& amountLabel, const Ref<RichText>& wordLabel, int amount,
        const std::string& singularLocKey, const std::string& pluralLocKey);

    bool isMapZoomedIn() const;
    bool isMapZoomedOut() const;
    void zoom(Vec3 focusPosition);
    void unzoom();
    Vec3 validateMapZoomPosition(Vec3 position) const;
    void updateSwipeToDrag();
    void toggleZoom() {}
    void showZoomedTooltips(bool doShowZoomed) {}

    void closeClicked();
    Routine showShare();
    void shareClicked();
    void postAndClose();
    void shareCloseClicked();
    void closeAndPlayGameMusic();

    // The milestone's presentation.
    Routine playTokenAnimation();
    void setTokenAlpha(float alpha);
    void setOverlayPanelAlpha(float alpha);
    void setTokenBlueGlowAlpha(float alpha);
    void startCoinFountain();
    void completeCoinFly(Ref<SceneObject> obj);
    Routine doPersonalPayout();
    Routine doDailyBonus();
    Routine doMysteryGift();
    Routine doMiniGame();

    Ref<TouchArea> closeButton;
    Ref<Panel> mainContent;
    Ref<Panel> mapPanel;
    Ref<Renderer> mapRenderer;
    Ref<Renderer> shareBackgroundRenderer;
    Ref<SdfTextFader> mapSdfTextFader;
    Ref<SceneObject> mapSizer;
    Ref<SwipeArea> swipeArea;
    Ref<RaceToRichesMapNode> sampleNode;
    List<Ref<Transform>> nodeParents;
    List<Ref<RaceToRichesMapNode>> nodes;
    Ref<FacebookFriendInfo> playerIcon;
    Ref<Panel> overlayPanel;
    Ref<Sprite> tokenBlueGlow;
    Ref<SceneObject> token;
    Ref<Particles> tokenParticles;
    Ref<Particles> tokenLandParticles;
    Ref<RichText> timeRemainingDaysAmount;
    Ref<RichText> timeRemainingDaysWord;
    Ref<RichText> timeRemainingHoursAmount;
    Ref<RichText> timeRemainingHoursWord;
    Ref<RichText> timeRemainingMinutesAmount;
    Ref<RichText> timeRemainingMinutesWord;
    Ref<SceneObject> nextRewardCredits;
    Ref<RichText> nextRewardCreditsAmountLabel;
    Ref<SceneObject> nextRewardDailyDouble;
    Ref<SceneObject> nextRewardPersonalPayout;
    Ref<SceneObject> nextRewardMysteryGift;
    Ref<SceneObject> nextRewardVault;
    Ref<SceneObject> nextRewardNone;
    Ref<SceneObject> coinFlyTemplate;
    Ref<Animator> milestoneRewardAnimator;
    Ref<RichText> milestoneRewardLabel;
    Ref<Animator> personalPayoutAnimator;
    Ref<RichText> personalPayoutWinAmountLabel;
    Ref<SceneObject> shareParent;
    Ref<SceneObject> shareCloseButton;
    Ref<TextInput> shareMessage;
    Ref<RichText> shareTokensLabel;
    Ref<RichText> shareCreditsLabel;
    Ref<FacebookFriendInfo> friendInfo;
    List<Ref<Transform>> playerPositionOffsets;

    int newMilestone = 0;
    /// The credits of the stop that this map shows. Under autospins the next stop's map may open before this one has
    /// paid, and the figure that they share is then the other stop's.
    int64_t stopCredits = 0;
    /// The reward and its outcome that the server sent with this stop, which its pick game or gift plays. A later
    /// reply's race events replace the quest's own while the map is still flying the token there.
    Shared<JSON> stopReward;
    Shared<JSON> stopOutcome;
    float mapWidth = 0;
    float mapHeight = 0;
    float mapZ = 0;
    Ref<Transform> tokenPositioner;
    int coinFliesFinished = 0;
    std::string rewardType;
    bool shouldShowShare = false;
    List<Ref<FacebookFriendInfo>> playerInfos;
    bool isDragging = false;
    Vec2 downPos;
    Shared<Throbamatic> playerThrobber;

    std::string initSound;
    std::string coinHopSound;
    std::string coinLandSpecialInitSound;
    std::string coinLandPayoutSound;
    std::string coinLandSound = "PTRCoinLand";
    std::string endNormalSound;
    std::string coinLandVaultSound;

    static inline int64_t milestoneCredits = 0;
    static inline bool shouldRestartGameMusic = false;
    /// A stop's daily bonus has been claimed, and its answer opens the bonus's dialog wherever the player is.
    static inline bool isClaimingDailyBonus = false;

protected:
    void update() override;
    /// The node a token count stands on; a count past the last stop stays on it.
    int nodeOf(int tokenCount) const;

private:
    static Routine reopenMap(int64_t winnings);
    bool paysOnTheMap() const;
    void payMilestoneCredits();
    void landToken();
    void finishUnplayedReward();
    static void claimDailyBonus();
    bool isFrameworkMissingParts() const;

    static inline StaticHeld<RaceToRichesMapDialog> current;

    bool didPayMilestone = false;
    bool hasTokenLanded = false;
    bool didStartReward = false;
};

} // namespace casino
