/*
 * Holds the state of a four-level door game: the outcome read in init, the entry the current level
 * is played from, and the flags that decide whether a click or a prompt counts. inputEnabled opens
 * and closes with each level, while hasEnded is final. Waits and clips run in routines, so this
 * state has to stay valid between their steps.
 */
#pragma once

#include "bonus/ChallengeGame.h"
#include "core/waits/CoroutineRepeater.h"
#include "ui/touch/SkippableWait.h"

#include <optional>

namespace platform {
class ClipPlayer;
class Label;
class Texture;
class TextureWidget;
} // namespace platform

namespace casino {

struct AudioEvent;
class PlayingAudio;
class UISpriteAnimator;
class WheelOutcome;
class WheelPick;
class ZorevUdorerChallengeDoor;

/// A rescue over four levels of cell doors: each level one door is opened, on credits, the hostage worth the
/// level's jackpot, or the villain who ends it; then the other doors open greyed and the next level follows.
class ZorevUdorerChallengeGame : public ChallengeGame {
public:
    static void describe(Description<ZorevUdorerChallengeGame>& type);

    // The values serve as indices, and the next level is found by adding 1, so they must stay
    // consecutive from 0. STAGE_4 is where the game stops, even if its entry could continue.
    enum class GameStageEnum { STAGE_1 = 0, STAGE_2 = 1, STAGE_3 = 2, STAGE_4 = 3 };

    static constexpr float MIN_TIME_PICKME = 1.5f;
    static constexpr float MAX_TIME_PICKME = 4.0f;
    // With four wins, three are left to open, so unskipped reveals take 3 x 0.5 = 1.5 s, with 1 s
    // before them and 1.5 s after.
    static constexpr float TIME_BETWEEN_REVEALS = 0.5f;
    static constexpr float WAIT_AFTER_PICK_REVEAL = 1.0f;
    static constexpr float WAIT_AFTER_ALL_REVEALED = 1.5f;
    static constexpr const char* INTRO_DALE_VO_SOUND = "DRIntroVODale";
    static constexpr const char* INTRO_FLASH_VO_SOUND = "DRIntroVOFlash";
    static constexpr const char* INTRO_MING_VO_SOUND = "DRIntroVOMing";
    static constexpr const char* BACKGROUND_MUSIC = "DRBonusBG";
    static constexpr const char* INCREASE_LVL_WHOOSH_SOUND = "DRIncreaseLevelWhoosh";
    static constexpr const char* DALE_JACKPOT_VALUE_ANIM_NAME = "com03_DR Challenge_JackpotBurst_Animation";
    static constexpr const char* TRANSITION_ANIM_NAME = "com03_KeyHole_Transition_Animation";
    static constexpr const char* WIN_BOX_ANIM = "com03_DR Challenge_winbox_Animation";
    static constexpr const char* INTRO_VO_SOUNDS[] = {INTRO_DALE_VO_SOUND, INTRO_FLASH_VO_SOUND, INTRO_MING_VO_SOUND};
    // Compared with an entry's extraData to recognise the hostage, both for the jackpot labels and
    // for choosing a reveal.
    static constexpr const char* DALE = "DALE";

    void init() override;

    void doorClicked(const Ref<SceneObject>& selectedDoor);
    Routine changeLevel(GameStageEnum nextLevel);
    Routine revealDoors(Ref<ZorevUdorerChallengeDoor> pickedDoor);
    Routine pickMeAnimCallback();
    void playNextIntroVoiceOver();
    void introVoiceOverComplete(const AudioEvent& audioEvent, Ref<PlayingAudio> audioInfo);

protected:
    void update() override;

private:
    Routine openPickedDoor(Ref<ZorevUdorerChallengeDoor> door);
    Routine revealOthers();
    void endBonus();
    // Plays a clip and finishes when it stops, so a routine can yield on it as one step.
    Routine waitForClip(Ref<ClipPlayer> clip, std::string name);

    List<Ref<ZorevUdorerChallengeDoor>> doors;
    Ref<TextureWidget> background;
    List<Shared<Texture>> levelBkgTextures;
    Ref<Label> scoreLabel;
    Ref<Label> roundLabel;
    Ref<Label> roundBackLabel;
    Ref<Label> daleBonusLabel;
    Ref<Label> daleBonusBackLabel;
    Ref<UISpriteAnimator> daleExplosionLeft;
    Ref<UISpriteAnimator> daleExplosionRight;
    Ref<ClipPlayer> daleJackpotValueAnim;
    Ref<ClipPlayer> transitionAnim;
    Ref<ClipPlayer> winBoxAnim;

    Shared<WheelOutcome> wheelOutcome;
    // Empty until the first changeLevel and replaced by each later one. The reveal routines read
    // it without a check, relying on input opening only once an entry is in place.
    Shared<WheelPick> wheelPick;
    Shared<SkippableWait> revealWait = makeShared<SkippableWait>();
    bool inputEnabled = true;
    std::optional<CoroutineRepeater> pickMeController;
    GameStageEnum currentLevel = GameStageEnum::STAGE_1;
    // Index of the intro line last started; -1 means none yet.
    int currentIntroVoNum = -1;
    // Set once by endBonus and not cleared here; it blocks further clicks, prompts and a second
    // end.
    bool hasEnded = false;
};

} // namespace casino
