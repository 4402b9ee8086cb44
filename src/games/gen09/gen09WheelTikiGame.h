#pragma once

#include "bonus/wheel/WheelGameIntoPickingGame.h"

#include <array>
#include <map>

namespace platform {
class Animator;
class Sprite;
} // namespace platform

namespace casino {

/// The tiki wheel: credit slices pay at once, and each of the five character slices flies that character's jackpot
/// box onto the picking screen and hands over to the tiki picks. Its twin on osa06 changes the data and the intro.
class gen09WheelTikiGame : public WheelGameIntoPickingGame {
public:
    static void describe(Description<gen09WheelTikiGame>& type);

    using CharacterTable = std::map<std::string, int, std::less<>>;
    static constexpr int NO_CHARACTER = -1;
    static constexpr int CHARACTER_COUNT = 5;
    static constexpr const char* FLASH_ROUTINE_NAME = "animateSpinButtonFlash";
    static constexpr std::array<const char*, CHARACTER_COUNT> WIN_CHARACTER_ANIM_NAMES{
        "Chief_Ani", "Sprock_ani", "Biff_Ani", "rudmer_Ani", "heathcliff_Ani"};
    static constexpr std::array<const char*, CHARACTER_COUNT> WIN_CHARACTER_VOS{
        "M1Tiki", "M1Tiki", "M3Tiki", "M4Tiki", "M2Tiki"};

    gen09WheelTikiGame();

    void init() override;
    float getFinalSpinDegress() override;

    /// The character that a slice's bonus game names, or NO_CHARACTER.
    int characterOf(std::string_view bonusGameKey) const;

    float WAIT_TO_SHOW_MOON = 1;
    float WAIT_FOR_MOON = 5;
    float WAIT_FOR_INTRO_SPACESHIP = 1;
    float DIST_TO_MOVE_WHEEL_ON = 500;
    float TIME_TO_MOVE_WHEEL_ON = 1.5f;
    float WAIT_FOR_WHEEL = 2;
    float WAIT_TO_LAUNCH_AMBIENT_SPACESHIP = 2;
    float WAIT_TO_FLASH_DUR = 2;
    float FADE_IN_FLASH_DUR = 1;
    float MAX_FLASH_ALPHA = 0.8f;
    float SHOW_FLASH_DUR = 0.1f;
    float FADE_OUT_FLASH_DUR = 1;
    float PAUSE_BEFORE_CHARACTER_SLIDE_IN = 0.25f;
    float TIME_TO_SLIDE_IN_PROGRESSIVE = 0.25f;
    float PROGRESSIVE_END_X = 400;
    float FINAL_DEGREE_ADJUST = 18;
    float TIME_BEFORE_SETTING_UP_PICK = 1.5f;
    float TIME_TO_MOVE_PROGRESSIVE = 1;
    float TIME_TO_FADE_OUT_WHEEL_STUFF = 1;

    Ref<Animator> moon;
    Ref<Animator> introSpaceship;
    Ref<Animator> wheelSpaceship;
    Ref<Animator> ambientSpaceship;
    Ref<SceneObject> wheelObjToSlideIn;
    List<Ref<SceneObject>> progessiveContainers;
    Ref<Animator> spinButtonAnimator;
    Ref<Sprite> spinButtonFlashSprite;
    Ref<SceneObject> jackpotLocationInPickem;
    Ref<SceneObject> slideInPickBackground;
    Ref<SceneObject> wheelWinFrame;
    Ref<SceneObject> wheelWinText;
    List<Ref<Animator>> winCharacterAnimators;

protected:
    /// What the two machines' wheels say and show differently.
    struct Dressing {
        const CharacterTable* characters = nullptr;
        std::array<const char*, CHARACTER_COUNT> voiceOvers{};
        std::array<const char*, CHARACTER_COUNT> winAnimations{};
        const char* spinButtonAnimation = "";
        /// Mapped; empty for none.
        const char* spinClickMusic = "";
        const char* swooshSound = "";
        /// Mapped; empty for none.
        const char* stopSound = "";
        const char* revealCharacterSound = "";
        const char* revealCreditSound = "";
        const char* transitionSound = "";
        const char* scrollOnSound = "";
        bool hidesSpinButton = true;
    };

    void onSwipeStart() override;
    Routine processSpin() override;
    Routine onSpinClickedCoroutine() override;
    Routine onWheelSpinCompleteCoroutine() override;

    virtual Routine doIntroAnimation();
    /// Tells the machine's picking game which character it plays for, and that character's jackpot.
    virtual void handCharacterToPickingGame(int character, int64_t jackpot);

    Routine moveProgressiveContainersOn();
    Routine animateSpinButtonFlash();
    void updateSpinButtonFlashAlpha(float alpha);
    void stopFlashingSpinButton();
    Routine fadeOutWheelAndNonWonProgressives(int selectedCharacter);

    Dressing dressing;
    bool isButtonAnimPlayed = false;
    /// Once the player has spun, the intro must not offer the spin again.
    bool hasSpinBegun = false;

private:
    Routine celebrateCharacter(int character);
    Routine flyJackpotBoxToPicks(int character);
    Routine slideInPickingBackground();
};

} // namespace casino
