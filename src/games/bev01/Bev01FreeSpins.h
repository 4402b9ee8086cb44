#pragma once

#include "slots/games/variants/PickMajorFreeSpins.h"

namespace platform {
class Animator;
class Sprite;
} // namespace platform

namespace casino {

/// The manor's free spins open at its door: the player picks one of four knockers, it takes its place on the door and
/// knocks, the door swings open on the major that the bonus has chosen, and the other knockers show, greyed, the
/// majors that were not won.
class Bev01FreeSpins : public PickMajorFreeSpins {
public:
    static void describe(Description<Bev01FreeSpins>& type);

    static constexpr int NUMBER_OF_TIMES_TO_KNOCK = 3;
    static constexpr float TIME_MOVE_KNOCKER = 0.5f;
    static constexpr float TIME_AFTER_DOOR_OPENS = 1.0f;
    static constexpr float TIME_MOVE_FS_TEXT = 0.75f;
    static constexpr float TIME_TO_SHOW_FS_TEXT = 2.5f;
    static constexpr const char* REVEAL_M1_SOUND = "FreespinM1Vuzudev";
    static constexpr const char* REVEAL_M2_SOUND = "FreespinM2Vuzudev";
    static constexpr const char* REVEAL_M3_SOUND = "FreespinM3Vuzudev";
    static constexpr const char* REVEAL_M4_SOUND = "FreespinM4Vuzudev";
    static constexpr const char* REVEAL_STINGER = "PreWinFreespinVuzudev";
    static constexpr const char* REVEAL_OTHERS = "PickAKnockerRevealOthers";
    static constexpr const char* KNOCK_SOUND = "PickAKnocker";
    static constexpr const char* PICK_ME_SOUND = "KnockerPickMe";
    static constexpr const char* KNOCKER_MOVE_SOUND = "value_move";
    static constexpr const char* INTRO_VO = "PickAKnockerVO";
    static constexpr const char* SUMMARY_VO = "SummaryVOVuzudev";
    static constexpr const char* PICK_ME_STATE = "Knocker_PickMe";
    static constexpr const char* KNOCK_STATE = "bev01_FS_PickIntro_Knocker_Animation";
    static constexpr float SUMMARY_VO_DELAY = 0.6f;

    void gameEnded() override;
    void setupStage() override;
    void setupAnimationComponents() override;
    Routine pickMeCallback() override;
    Routine showPick(Ref<SceneObject> button) override;
    Routine showReveals() override;
    Routine showReveal(Ref<SceneObject> button) override;
    Routine moveFreeSpinText() override;

    List<Ref<Transform>> finalSpitePositions;
    Ref<SceneObject> doorObject;
    Ref<Sprite> bigSymbol;
    Ref<SceneObject> leftDoorKnockerSpot;
    Ref<SceneObject> rightDoorKnockerSpot;
    std::string REVEAL_SOUND;

    /// How many times the picked knocker has knocked; for the door's watchers.
    int knocksMade = 0;
    /// How many of the knockers left after the pick have shown their reveal.
    int revealsShown = 0;

private:
    /// Plays a state on a knocker and waits until it has been entered and left again.
    static Routine playStateAndWait(Ref<Animator> animator, std::string state);
    Routine openDoor();
};

} // namespace casino
