#pragma once

#include "platform/base/EnumNames.h"
#include "platform/base/OrderedMap.h"
#include "platform/math/Bounds.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "slots/display/SideInfoDodge.h"
#include "ui/effects/fades/ReversibleFade.h"

#include <optional>

namespace platform {
class Anchor;
class ImageButton;
class Particles;
class RichText;
class TouchArea;
class Tween;
} // namespace platform

namespace casino {

class GameTimer;
class SpinPanelJXT;
class SpinPanelMVL;

/// The controls under the reels: spin, stop, bet and autospin, with the bet, the win and a line of text.
///
/// It runs no spin itself. It asks the reel game, which switches the controls off until it is ready for the next.
class SpinPanel : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<SpinPanel>& type);

    enum class Type { NORMAL, FREE_SPINS };
    enum class SpinPanelSlideOutDirEnum { Left, Right, Up, Down };

    static Held<SpinPanel> instance();
    static Ref<SpinPanelJXT> jxt();
    static Ref<SpinPanelMVL> mvl();
    static void resetStaticClassData();
    static int64_t betAmount();

    /// The setting that keeps the bet in place for the next machine, by its place in the list.
    static constexpr const char* BACKUP_WAGER_INDEX_KEY = "spin_panel_backup_wager_index";

    bool isShowingSpecialWinOverlay() const { return shouldShowJackpot || shouldShowMysteryGift || shouldShowBigSlice; }

    virtual void setButtons(bool isEnabled);
    /// A spin of the base game opens, its buttons already off: its STOP works, however the last spin left it.
    void openSpin();
    /// STOP stands greyed, as a press would leave it, while it has nothing to stop; the next spin's opening arms it.
    void disarmStop();

    // The bet.

    void setWager(int newWagerIndex);

    /// For after a level-up, which may have unlocked higher bets.
    void updateMaxBet();
    virtual void handleWagerChange();
    void clickBetUp();
    void clickBetDown();
    void clickMaxBet();

    // The bet as a multiplier, for a machine that has a list of those in place of wagers.

    void setMultiplier(int newIndex);
    virtual void handleMultiplierChange();

    /// Drops the multipliers whose bet would pass the limit. The first always stays.
    void capMultiplierList();

    // Spinning.

    void clickSpin();
    void clickStop();
    void clickPaytable();
    void toggleTestGUI(bool isChecked);
    void clickAutoSpin();

    void click10() { clickAutoSpinAmount(10); }
    void click25() { clickAutoSpinAmount(25); }
    void click50() { clickAutoSpinAmount(50); }
    void click100() { clickAutoSpinAmount(100); }

    void clickAutoSpinAmount(int amount);
    void closeAutoSpinCount();

    void finishCloseAutoSpinCount() { setPickerOpen(false); }

    void setAutoCount(int count);
    void resetAutoSpinUI();

    // What it shows.

    void setMessageText(const std::string& msg);
    void modifyBonusGameLabel(const std::string& customText);
    void showPanel(Type type);
    void hidePanels();

    virtual void showFeatureUI(bool show) {}

    void showSideInfo(bool doShow);
    void setSideInfo(int number, const std::string& localizationKey, bool show);
    void showDualSideInfo(bool doShow);
    void setDualSideInfo(int topNumber, int bottomNumber, const std::string& topLocalizationKey,
        const std::string& bottomLocalizationKey, bool show);
    /// Moves the side tags at the left into free room while a strip at the screen's edge stands over them, as a narrow
    /// screen makes it do, folds them where there is none, and puts them back once it leaves. `cover` is that strip's
    /// screen rectangle; none when there is none. The tags at the right then stand level with them.
    void keepLeftSideInfoClearOf(const std::optional<Bounds>& cover);
    /// The same for the tags at the right, while something that a machine hangs beside its last reel stands over
    /// them. It keeps them clear of one such piece: the last call holds. The tags at the left then follow them, so
    /// that each row still stands level.
    void keepRightSideInfoClearOf(const std::optional<Bounds>& cover);
    /// The strip at the screen's left edge that the tags there keep clear of, as last given; none when there is none.
    const std::optional<Bounds>& leftSideInfoCoverOnScreen() const { return leftSideInfoCover; }
    /// The tags of lines or ways beside the reels that show, wherever they have moved to.
    List<Ref<SceneObject>> shownSideInfo() const;
    /// Shades the tags beside the reels as a celebration over the machine shades the reels, from 0 (plain) to 1
    /// (shaded as the reels are). They stand on a camera in front of the machine's, out of reach of its own shade; an
    /// edition's panel shades with them what else it lays beside the reels.
    virtual void shadeSideInfo(float shade);
    Routine fadeOut(float fadeDur);

    void restoreAlpha() { spinPanelAlphaRestoreData.restore(sceneObject()); }
    bool isFaded() const { return spinPanelAlphaRestoreData.isFaded(); }

    // Slides. A panel's home is its parent's origin, and its anchors are off while it is away.

    Vec2 getSlidePosition(Type type, SpinPanelSlideOutDirEnum direction, bool isWingsDistance);
    void setSpinPanelPosition(Type type, SpinPanelSlideOutDirEnum direction, bool isWingsDistance);
    /// The transform that the normal panel's wings background is measured by, if the template has one.
    const Ref<Transform>& wingsBackground() const { return backgroundWingsWidth; }
    Routine slideSpinPanelOut(Type type, SpinPanelSlideOutDirEnum direction, float duration, bool isWingsDistance);
    Routine slideSpinPanelInFrom(Type type, SpinPanelSlideOutDirEnum direction, float duration, bool isWingsDistance);
    Routine swapSpinPanels(Type swapTo, SpinPanelSlideOutDirEnum direction, float duration, bool isWingsDistance);
    void restoreSpinPanelPosition(Type type);

    Ref<Transform> getWinningsObjectTransform(Type type) const
    {
        return type == Type::FREE_SPINS ? bonusWinningsObjectTransform : normalWinningsObjectTransform;
    }

    /// The room between this panel and the top bar, in screen heights.
    static float getNormalizedReelsAreaHeight(bool isFreeSpinGame);

    /// How far the middle of that room lies above the screen's.
    static float getNormalizedReelsAreaCenter(bool isFreeSpinGame);

    Ref<SceneObject> normalSpinPanel;
    Ref<SceneObject> bonusSpinPanel;
    Ref<RichText> winningsAmountLabel;
    Ref<RichText> totalBetAmountLabel;
    Ref<RichText> messageLabel;
    Ref<ImageButton> spinButton;
    Ref<ImageButton> stopButton;

    bool isButtonsEnabled = true;
    bool isAutoSpinPanelActive = false;
    bool shouldShowJackpot = false;
    bool shouldShowMysteryGift = false;
    bool shouldShowBigSlice = false;
    List<int64_t> wagerList;
    int currentWagerIndex = 0;
    List<int64_t> multiplierList;
    int currentMultiplier = 0;

protected:
    /// Shades a piece beside the reels as shadeSideInfo() shades the tags.
    static void shadeBesideTheReels(const Ref<SceneObject>& piece, float shade);
    void onCreate() override;
    void update() override;

    void onDestroy() override { hidePanels(); }

    virtual Ref<SceneObject> effectiveAutoSpinActive() const { return autoSpinActive; }
    virtual Ref<RichText> effectiveAutoSpinCountLabel() const { return autoSpinCountLabel; }

    static void setBetButtonEnabled(const Ref<SceneObject>& button, bool isEnabled);

    Ref<SceneObject> autoSpinActive;
    Ref<RichText> autoSpinCountLabel;

private:
    /// Names what the free spins' counter counts.
    void nameFreeSpinsCounter();

    void loadWagers();

    /// The bet of the last machine, or else one that suits the player's balance.
    void chooseInitialBet();
    void confirmMaxBet();

    bool isAtMaxBet() const { return currentWagerIndex >= wagerList.count() - 1; }

    void refreshBetButtons(int index, int count);
    void showBetChoice(int index, int count);
    void refreshQualifiedStatus(int64_t oldBet, int64_t newBet);
    void setPickerOpen(bool isOpen);
    Routine showSideInfoOfGame();
    void setShown(const Ref<SceneObject>& group, bool isShown);

    Ref<SceneObject> panelOf(Type type) const { return type == Type::FREE_SPINS ? bonusSpinPanel : normalSpinPanel; }

    /// The first record stays until the panel is home again, since a second would find the anchors all off.
    void releaseAnchors(Type type);
    Ref<Tween> slide(Type type, Vec2 target, float duration);
    /// Places the tags of both sides clear of the last covers given, each row level where the room allows.
    void keepSideInfoClear();
    /// Where the tags of one side may stand: beside the reels, between the spin panel and the top bar.
    std::optional<Bounds> sideInfoArea(bool isRight) const;

    Ref<Transform> backgroundWingsWidth;
    Ref<Transform> freeSpinsBackgroundWingsWidth;
    Ref<Transform> topEdge;
    Ref<Transform> normalWinningsObjectTransform;
    Ref<Transform> bonusWinningsObjectTransform;
    Ref<RichText> bonusGameTypeLabel;
    Ref<RichText> totalBetTitleLabel;
    Ref<SceneObject> betUpButton;
    Ref<SceneObject> betDownButton;
    Ref<SceneObject> maxBetButton;
    Ref<Particles> maxBetSparkleVFX;

    Ref<ImageButton> autoSpinButton;
    Ref<SceneObject> autoSpinCountPanel;
    Ref<TouchArea> autoSpinCountMask;

    Ref<SceneObject> sideInfoParent;
    Ref<SceneObject> lowerLeftSideInfoParent;
    Ref<SceneObject> lowerRightSideInfoParent;
    Ref<SceneObject> upperLeftSideInfoParent;
    Ref<SceneObject> upperRightSideInfoParent;
    List<Ref<RichText>> sideInfoNumber;
    List<Ref<RichText>> sideInfoText;
    List<Ref<RichText>> upperSideInfoNumber;
    List<Ref<RichText>> upperSideInfoText;
    bool hasDualSideInfo = false;
    SideInfoDodge lowerLeftSideInfoDodge{SideInfoDodge::Way::Down};
    SideInfoDodge upperLeftSideInfoDodge{SideInfoDodge::Way::Up};
    SideInfoDodge lowerRightSideInfoDodge{SideInfoDodge::Way::Down};
    SideInfoDodge upperRightSideInfoDodge{SideInfoDodge::Way::Up};
    std::optional<Bounds> leftSideInfoCover;
    std::optional<Bounds> rightSideInfoCover;

    /// Counts presses in one direction, which picks their sound.
    int changeBetIterator = 0;
    Shared<GameTimer> spinButtonThrobTimer;
    ReversibleFade spinPanelAlphaRestoreData;
    OrderedMap<Ref<Anchor>, bool> anchorEnabledMaps[2];
};

ENUM_NAMES(SpinPanel::Type, NORMAL, FREE_SPINS);
ENUM_NAMES(SpinPanel::SpinPanelSlideOutDirEnum, Left, Right, Up, Down);

} // namespace casino
