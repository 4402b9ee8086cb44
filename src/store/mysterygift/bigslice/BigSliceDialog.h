#pragma once

#include "store/mysterygift/common/GiftDialogBase.h"

namespace platform {
class Animator;
class Grid;
class Label;
class Panel;
class Particles;
class Renderer;
class RichText;
class TouchArea;
} // namespace platform

namespace casino {

class BigSlicePickemChoice;
class JSON;
class PickemButtonShakerMaster;

/// The big slice: coins that raise the bet or better the wheel's wedges until one starts the spin, then a wheel of
/// multipliers. The server has decided every pick and the stop; the win is credited as the player leaves the summary.
class BigSliceDialog : public GiftDialogBase {
public:
    static void describe(Description<BigSliceDialog>& type);

    static constexpr const char* DIALOG_TYPE = "big_slice";
    static constexpr float DELAY_BEFORE_ROLLUP = 1.0f;
    static constexpr float TIME_BETWEEN_CHOICE_REVEALS = 0.25f;
    static constexpr float MULTIPLIER_FLY_TIME = 0.5f;
    static constexpr float DELAY_BETWEEN_PLUS_1_ANIM_AND_BOOST = 1.0f;
    static constexpr float FIREBALL_EXPLOSION_DELAY = 2.0f;
    static constexpr float GAME_FADE_OVERLAP = 1.0f;

    static constexpr const char* AUDIO_BACKGROUND_MUSIC = "BonusBgSlice";
    static constexpr const char* AUDIO_TRANSITION_START = "TransitionToSliceIn";
    static constexpr const char* AUDIO_TRANSITION_END = "TransitionToSliceOut";
    static constexpr const char* AUDIO_COIN_PICK = "SparklyCoinPick";
    static constexpr const char* AUDIO_REVEAL_DOUBLE_BET = "PickCoinRevealDoubleBetSlice";
    static constexpr const char* AUDIO_REVEAL_SPIN = "PickCoinRevealSpinSlice";
    static constexpr const char* AUDIO_PRE_SPIN = "WheelPrespinSlice";
    static constexpr const char* AUDIO_REVEAL_UNCHOSEN = "RevealSparklyCmajSlice";
    static constexpr const char* AUDIO_PLUS_ONE_ALL_WEDGES = "PickCoinRevealAdvxSlice";
    static constexpr const char* AUDIO_REVEAL_BIG_SLICE = "PickCoinRevealBigSlice";
    static constexpr const char* AUDIO_WHEEL_MUSIC = "WheelMusicSlice";
    static constexpr const char* AUDIO_WHEEL_DECELERATE = "wheel_decelerate";
    static constexpr const char* AUDIO_WHEEL_STOP = "WheelStopSlice";
    static constexpr const char* AUDIO_WHEEL_STOP_BIG_SLICE = "WheelStopBigSlice";
    static constexpr const char* AUDIO_SUMMARY = "SummaryWheelSlice";
    static constexpr const char* AUDIO_SUMMARY_REVEAL = "bonus_summary_reveal_value";
    static constexpr const char* AUDIO_FIREBALL_START = "BetTravelsSparklyWhooshSlice";
    static constexpr const char* AUDIO_FIREBALL_LAND = "BetArrivesSparklySplashSlice";
    static constexpr const char* AUDIO_ROLLUP = "RollupWheelSlice";
    static constexpr const char* AUDIO_ROLLUP_END = "RollupTermWheelSlice";

    /// Downloaded in this order: the wheel, the background, the summary's background, then the secret wheel's logos.
    static inline const List<std::string> TEXTURE_PATHS = {"misc_dialogs/secret_wheel/Gameboard.png",
        "misc_dialogs/secret_wheel/Dome.png", "misc_dialogs/secret_wheel/LogoWheel.png",
        "misc_dialogs/secret_wheel/LogoPanel.png", "misc_dialogs/secret_wheel/WinText.png"};

    static void showDialog(const Shared<JSON>& outcomeJSON);
    static void resetStaticClassData();

    /// Read by the wheel spinner, which keeps a machine's wheel sounds quiet under this dialog.
    static inline bool isShowing = false;

    void init() override;
    void close() override;
    void onFadeInComplete() override;

    virtual void startTransitionAudio();
    virtual void assignWinningSlices(const List<Shared<JSON>>& wheelSelected);
    virtual void trackStat(const std::string& kingdom, const std::string& family, const std::string& genus) {}
    virtual void mapDownloadedTextures();
    virtual void initWedge(const std::string& wedgeId, int64_t wedgeValue, int index);
    virtual Routine fadeInAfterTransition();
    virtual void setWedgeMultiplier(int wedgeIndex, int64_t multValue);
    virtual void playWedgeMultiplierAudio() {}
    virtual Routine addBigSlice(int64_t wedgeValue, std::string wedgeId, bool isUpgrade);
    virtual Routine playPreSpinWheelFx();
    virtual Routine playBigSliceWinFx(int winIndex);
    virtual Routine playParticleFx(int srcIndex);
    virtual Routine showSummary();
    virtual void shareClicked();

    void choiceClicked(Ref<SceneObject> go);
    void closeClicked();
    void setHeaderText(const std::string& text);

    /// Flies a fireball from one object to another, and bursts it there after calling `explodeCallback`.
    static Routine flyFireball(Ref<Particles> fireball, Ref<Particles> sparkleExplosion, Ref<Transform> from,
        Ref<Transform> to, GenericDelegate explodeCallback);

    int64_t BIG_SLICE_DEFAULT_MULTIPLIER = 50;
    float SUMMARY_DELAY = 0.5f;
    float TOTAL_AMOUNT_ROLLUP_TIME = 2.0f;
    float DELAY_BEFORE_SUMMARY = 0.5f;
    float GAME_FADE_IN_TIME = 0.5f;

    List<std::string> wheelWedgeIds;
    List<Ref<BigSlicePickemChoice>> pickemChoices;
    List<Ref<BigSlicePickemChoice>> unrevealedChoices;
    OrderedMap<int, Ref<Animator>> bigSliceAnimators;
    List<Shared<JSON>> pickemsSelected;
    List<Shared<JSON>> pickemsUnselected;
    int currentPickemIndex = 0;
    std::string wheelWinId;

    Ref<Animator> transitionAnimator;
    Ref<Panel> gamePanelMain;
    Ref<Panel> gamePanelForeground;
    Ref<Renderer> backgroundRenderer;
    Ref<Renderer> summaryBackgroundRenderer;
    Ref<Renderer> wheelRenderer;
    Ref<SceneObject> headerLabelSizer;
    Ref<RichText> headerLabel;
    Ref<BigSlicePickemChoice> pickemChoiceTemplate;
    Ref<Grid> pickemGrid;
    Ref<SceneObject> closeButton;
    Ref<SceneObject> bigSliceUpgradeTemplate;
    Ref<PickemButtonShakerMaster> pickemShaker;
    Ref<TouchArea> wheelButtonCollider;
    List<Ref<Label>> wheelWedgeLabels;
    Ref<Animator> plusOneAnimation;
    Ref<SceneObject> wheelSpinParticles;

protected:
    /// Set when the outcome could not be played and the dialog closed itself.
    bool setUpFailed = false;

    /// The index of a wedge on the wheel, or -1 when no wedge has that id.
    int wedgeIndexOf(const std::string& wedgeId) const;
    void creditAndClose();

private:
    /// Says why the outcome cannot be played, or nothing when it can.
    std::optional<std::string> setUp();
    void failSetUp(const std::string& error);
    void updateGameFade(float alpha);
    Routine revealChoicePick(Ref<SceneObject> go);
    Routine modifyWheel(Shared<JSON> modJSON);
    Routine upgradeAllSlices(List<Shared<JSON>> modifiers);
    Routine revealAllChoices();
    /// Uncovers the next coin left with the unselected pick of that number; false when no coin is left.
    bool revealNextChoice(int index);
    Routine spinWheel();
    void setMultiplierLabel();
    Routine showWin();

    bool hasShownSummary = false;
    bool hasCredited = false;
};

} // namespace casino
