#pragma once

#include "bonus/BonusGameType.h"
#include "platform/base/EnumNames.h"
#include "slots/games/SlotModule.h"

namespace platform {
class Camera;
} // namespace platform

namespace casino {

class ReelGameBackground;

/// What every transition from a base game into its bonus shares. It takes the creation of the bonuses that it is set
/// for away from the base game, plays the bonus-acquired effects, and runs the subclass's doTransition(), which creates
/// the bonus and ends with handOverToBonusGame(). After the bonus it puts the bars and the wings back.
class BaseTransitionModule : public SlotModule {
public:
    static void describe(Description<BaseTransitionModule>& type);

    enum class TransitionBonusType { FREESPINS, PICKEM, BOTH, PORTAL, SCATTER };

    static constexpr const char* FREESPIN_INTRO_SOUND_KEY = "freespinintro";
    static constexpr const char* PORTAL_MUSIC_SOUND_KEY = "bonus_portal_bg";

    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnBonusGameEnded() override { return isTransitionStarted; }
    Routine executeOnBonusGameEnded() override;
    bool needsToExecuteOnPreBonusGameCreated() override;
    Routine executeOnPreBonusGameCreated() override;
    bool needsToLetModuleCreateBonusGame() override { return needsToExecuteForThisOutcome(); }
    virtual Routine doTransition();

    bool needsToExecuteForThisOutcome();

    /// Whether the bonus manager holds an outcome of that kind for the coming bonus.
    static bool isBonusOfKind(BonusGameType kind);
    /// Waits for each reel in turn, but no longer than half a second for any one that never reports in.
    static Routine waitForReelsToSettle(Ref<ReelGame> game);

    TransitionBonusType transitionBonusType = TransitionBonusType::FREESPINS;
    Ref<ReelGameBackground> background;
    float GAME_TRANSITION_SLIDE_TIME = 0;
    float OVERLAY_TRANSITION_SLIDE_TIME = 0;
    Ref<Camera> baseWingsCamera;
    int TWEEN_WINGS_CAMERA_DEPTH = 0;
    int NORMAL_WINGS_CAMERA_DEPTH = 0;
    bool SHOULD_TWEEN_WINGS_UP = false;
    float WING_TWEEN_TIME = 0;
    float TRANSITION_SOUND_DELAY = 1;
    bool MUTE_FREESPIN_MUSIC = false;
    bool MUTE_PORTAL_MUSIC = true;
    bool MUTE_PORTAL_TRANSITION_SOUND = false;
    bool switchTransitionMusicImmediately = false;
    float FREESPIN_INTRO_SOUND_DELAY = 1;
    bool shouldPlayBonusAquiredEffects = true;
    bool hasBonusInSubOutcome = false;
    float DELAY_BETWEEN_BONUS_ACQUIRED_AND_TRANSITION = 0;
    bool isTransitionComplete = false;
    bool isTransitionStarted = false;
    std::string FREESPIN_TRANSITION_SOUND_KEY = "bonus_freespin_wipe_transition";
    std::string FREESPIN_MUSIC_SOUND_KEY = "freespin";
    std::string PICKEM_TRANSITION_SOUND_KEY = "bonus_challenge_wipe_transition";
    std::string PORTAL_TRANSITION_SOUND_KEY = "bonus_portal_transition_to_portal";
    std::string TRANSITION_VO_KEY = "bonus_transition_vo";
    float viewportRectY = 0;
    float viewportRectH = 0;

    static constexpr float REEL_STOP_WAIT_TIMEOUT = 0.5f;

protected:
    Routine startTransition();
    void playTransitionSounds();
    void tryPlayTransitionVO();
    Routine tweenWingsUp();
    void resetWings();
    void tweenViewportRectToDefault();
    void updateViewPortY(float yAmount);
    void updateViewPortH(float hAmount);
    void onViewportTweenComplete();
    void startBonusGameNonModuleTransition();
    /// Widens the wings to what a full-screen bonus leaves them, linearly over the duration, and waits that long.
    Routine tweenWingsUpDuringTransition(float duration);
    /// Raises the wings camera above the game and records where its viewport was.
    void liftWingsCamera();
    /// Shows the bonus that the subclass has created, starts it and puts the base game away.
    Routine handOverToBonusGame(bool shouldSlideOutOverlay, bool shouldFadeSpinPanel, float postGoIntoBonusDelay);

private:
    static constexpr float WINGS_TWEEN_SECONDS = 1;
    static constexpr float MUSIC_FADEOUT = 2;

    void playMapped(const std::string& key, float delay) const;
};

ENUM_NAMES(BaseTransitionModule::TransitionBonusType, FREESPINS, PICKEM, BOTH, PORTAL, SCATTER);

} // namespace casino
