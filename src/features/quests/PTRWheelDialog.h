#pragma once

#include "dialogs/DialogBase.h"
#include "platform/base/StaticHeld.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class ButtonHandler;
class GameTimer;
class PTRWheelSpinner;

/// The wheel at the end of the path: one wedge for each challenge, showing the multiplier that it earned. The server
/// picks the multiplier; the wheel lands on a wedge that shows it and pays the bets times it when the dialog closes.
class PTRWheelDialog : public DialogBase {
public:
    static void describe(Description<PTRWheelDialog>& type);

    static constexpr const char* DIALOG_TYPE = "ptr_final_wheel";
    static constexpr int WEDGE_COUNT = 10;
    static constexpr float INTER_WEDGE_OFFSET = 0.5f;
    static constexpr float DECELERATION = -80;

    static Held<PTRWheelDialog> instance() { return current; }
    static void showDialog(bool canSpin);
    static void setSpinInfo(int spinTargetMultiplier, int64_t bets);
    static void resetStaticClassData();
    static void initWheelWedges(
        const List<Ref<RichText>>& wedgeLabels, bool show1xLabels, bool showLastCompleteNodeAtTop);
    /// The stop angle that puts the pointer in the middle of a wedge.
    static float stopRotationForWedge(int wedge, int pointerOffset);
    /// 4 for the top multiplier, then 3, 2 and 1 for those above a half and a quarter of it, and the rest.
    static int fanfareTier(int multiplier, int maxMultiplier);

    void init() override;
    void close() override;
    void onClickSpin(Shared<Dict> args);
    void onClickSpin_NoArgs();
    void onClickClose();

    static inline bool allowSpinning = true;
    static inline int spinResultMultiplier = -1;
    static inline int64_t totalBets = 0;
    /// Set once the server's answer is in, whatever it says.
    static inline bool hasSpinResult = false;
    static inline int maxNodeMulti = 0;

    int64_t grandTotal = 0;
    bool realAward = false;
    bool canSpin = false;
    float finalSpinRotationDegrees = 0;

protected:
    void update() override;
    void onDestroy() override;

private:
    void setupSpin(bool fromInit);
    int pickTargetWedge(int multiplier);
    void initSpin();
    void enableSpinButton(bool enable);
    void onWheelSpinComplete();
    void setMaterialOrHide(const std::string& pathFormat, const Ref<Renderer>& renderer, bool hideWhenMissing);
    Routine loadingFade();
    Routine refreshTimeLeft();

    static inline StaticHeld<PTRWheelDialog> current;

    Shared<PTRWheelSpinner> spinner;
    bool hasCustomWheelCenterImage = false;
    int spinPointerOffset = 2;
    std::string music = "PTRWheelSpinLoop";
    std::string fanfare = "PTRWheelStopFanfare{0}";
    std::string summarySound = "PTRSummary";
    std::string wheelSlowMusic = "PTRWheelSlowsDown";
    std::string transitionSound = "PTRTransitionToWheel";
    std::string previousMusicKey;

    Ref<SceneObject> wheelParent;
    List<Ref<RichText>> wheelWedgeLabels;
    Ref<Renderer> themeIconRenderer;
    Ref<Renderer> wheelCenter;
    Ref<RichText> spinButtonText;
    Ref<RichText> collectButtonText;
    Ref<RichText> betText;
    Ref<RichText> multiplierText;
    Ref<RichText> totalText;
    Ref<RichText> timeRemainingText;
    Ref<ButtonHandler> okButton;
    Ref<ButtonHandler> wheelCenterButton;
    Ref<SceneObject> closeButton;
    Ref<SceneObject> noSpinObjects;
    Ref<SceneObject> timerContainer;
    Ref<SceneObject> fireworksObjects;
    Ref<SceneObject> LoadingMsgParent;
    Ref<SceneObject> preSpinObjects;
    Ref<SceneObject> postSpinObjects;
};

} // namespace casino
