/*
 * Gives the rescue bonus a door component with two kinds of reveal: routines for the picked door,
 * which the caller can wait for, and plain calls for the others, which take effect at once.
 * isRevealed lets the game find the doors still closed, and resetDoor makes a door usable again.
 * Stages passed in count from 0, and amounts are in credits of the smallest bet, converted only
 * when written to a label.
 */
#pragma once

#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class ClipPlayer;
class Label;
class Sprite;
} // namespace platform

namespace casino {

/// One cell door of the rescue bonus, behind which waits a credit value, the hostage or the villain. Its reveals lie
/// beside its own object, which an unpicked door hides as it opens.
class ZorevUdorerChallengeDoor : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ZorevUdorerChallengeDoor>& type);

    // The values from 0 up each stand for one reveal object; NONE stands for a closed door and
    // switches them all off.
    enum class RevealTypeEnum { NONE = -1, DALE = 0, VALUE = 1, END_GAME = 2 };

    static constexpr const char* IDLE_ANIMATION_NAME = "com03_DRC_Idle_Animation";
    static constexpr const char* PICK_ME_ANIMATION_NAME = "com03_DRC_PickMe_Animation";
    static constexpr const char* REVEAL_DALE_ANIMATION_NAME = "com03_DRC_Reveal_Dale_Animation";
    static constexpr const char* END_GAME_REVEAL_ANIMATION_NAME = "com03_DRC_Reveal_Ends Bonus_Animation";
    static constexpr const char* REVEAL_NUMBER_ANIMATION_NAME = "com03_DRC_Reveal_Number_Animation";
    static constexpr const char* DOOR_PICK_ME_SOUND = "DRCellDoorPickMe";
    static constexpr const char* DOOR_OPEN_SOUND = "DRPickCellDoorOpen";
    static constexpr const char* DOOR_REVEAL_SPARKLE_SOUND = "DRSparklyWhooshUp";
    static constexpr const char* REVEAL_CREDITS_SOUND = "DRRevealCredit";
    static constexpr const char* REVEAL_MING_SOUND = "DRRevealMing";
    /// Followed by the level's number, 1 to 4.
    static constexpr const char* REVEAL_DALE_SOUND = "DRRevealDale";
    static constexpr const char* REVEAL_OTHER_CLANG_SOUND = "DRRevealOthersClang";
    static constexpr const char* REVEAL_DALE_VO_STAGE_1 = "MGNotSoFastGordonFoundMyDecoy";
    static constexpr const char* REVEAL_DALE_VO_STAGE_2 = "MGAnotherDecoy";
    static constexpr const char* REVEAL_DALE_VO_STAGE_3 = "MGAnotherYoullNeverFindRealDale";
    static constexpr const char* REVEAL_DALE_VO_STAGE_4 = "DRFinalRescueVO";
    static constexpr const char* REVEAL_MING_END_GAME_VO = "MGBwahahahBetterLuckNextTimeEarthling";
    // Indexed by stage up to LAST_STAGE, so the list, that constant and the voice lines have to
    // change together if a level is added.
    static constexpr const char* DOOR_SPRITE_NAMES[] = {
        "Com03_Lvl1_Door", "Com03_Lvl2_Door", "Com03_Lvl3_Door", "Com03_Lvl4_Door"};
    static constexpr int LAST_STAGE = 3;

    // Turns true when a reveal starts, not when its clip ends, so a door still opening already
    // counts as taken.
    bool isRevealed() const { return revealed; }

    void setDoorIdle();
    void changeRevealType(RevealTypeEnum revealType);
    void changeDoorStyle(int gameStage);
    void resetDoor();

    Routine playValueRevealAnimation(int64_t amount, int stage);
    Routine playDalePickRevealAnimation(int64_t amount, int stage);
    Routine playGameEndRevealAnimation();
    void revealUnpickedValue(int64_t amount);
    void revealUnpickedDale(int64_t amount);
    void revealUnpickedGameEnd();
    Routine playPickMe();

protected:
    void onCreate() override;

private:
    // The door's routines may run on the game's scheduler, so they poll their clips rather than start routines.
    bool play(const std::string& clip);
    // False when there is no clip player, which is what lets the polling loops end.
    bool isPlaying(const std::string& clip) const;
    void openUnpicked(RevealTypeEnum revealType);

    Ref<SceneObject> daleRevealObject;
    Ref<Label> daleText;
    Ref<Sprite> daleSprite;
    Ref<SceneObject> valueRevealObject;
    Ref<Label> valueText;
    Ref<SceneObject> gameEndRevealObject;
    Ref<Label> gameEndText;
    Ref<Sprite> gameEndSprite;
    Ref<Sprite> doorSprite;
    Ref<ClipPlayer> doorAnimation;

    // Overwritten in onCreate with each label's own colour; white remains only where the label is
    // absent.
    Color valueTextColor = Color::white();
    Color daleTextColor = Color::white();
    Color gameEndTextColor = Color::white();
    bool revealed = false;
};

} // namespace casino
