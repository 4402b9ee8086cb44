/*
 * Holds the names, scene references and round state of a four-stage pick bonus. StageEnum's order
 * ties it together, since currentStage picks the entries of the name tables and decides between
 * the cast and track routines. roundPicks, basePick and jackpotCredits are shared by the press and
 * reveal routines and replaced as the bonus moves on.
 */
#pragma once

#include "games/common/RoundBasedPickem.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

/// The chili kitchen's bonus: three rounds of picks, each until its star pepper (the round's largest prize) or the
/// broken heart, then a last pick of the aprons, whose multiplier doubles the whole win.
class hot01CastPickemGame : public RoundBasedPickem {
public:
    static void describe(Description<hot01CastPickemGame>& type);

    // The values are indices into the tables below and into the title labels. TrackSuits must stay
    // last, because isCastStage takes every lower value as a cast stage.
    enum class StageEnum { Mirrors = 0, Shoes = 1, Glasses = 2, TrackSuits = 3 };

    static constexpr const char* PICK_CHARACTER_ANIM_NAME = "picking object_reveal_character";
    static constexpr const char* PICK_CREDITS_ANIM_NAME = "picking object_reveal_number";
    static constexpr const char* PICK_END_ANIM_NAME = "picking object_reveal_end";
    static constexpr const char* PICK_TRACK_MULTIPLIER_ANIM_NAME = "odrimma_picking object_odrimma";
    static constexpr const char* PICK_TRACK_CREDITS_ANIM_NAME = "odrimma_picking object_number";
    static constexpr const char* REVEAL_CHARACTER_ANIM_NAME = "picking object_notSelected_character";
    static constexpr const char* REVEAL_CREDITS_ANIM_NAME = "picking object_notSelected_number";
    static constexpr const char* REVEAL_END_ANIM_NAME = "picking object_notSelected_end";
    static constexpr const char* REVEAL_TRACK_MULTIPLIER_ANIM_NAME = "odrimma_picking object_notSelectOdrimma";
    static constexpr const char* REVEAL_TRACK_CREDITS_ANIM_NAME = "odrimma_picking object_notSelectNumber";
    static constexpr const char* INTRO_VO_NAME = "JYWillBeFun";
    static constexpr const char* PICK_END_SOUND_NAME = "PickemBrokenHeart";
    static constexpr const char* PICK_END_VO_NAME = "BonusOverVOHIC";
    static constexpr const char* PICK_TRACK_MULTIPLIER_SOUND_NAME = "FinalPickemMultiplier";
    static constexpr const char* PICK_TRACK_CREDITS_SOUND_NAME = "PickemRound4Credits";
    static constexpr const char* REVEAL_SOUND_NAME = "reveal_not_chosen";

    // Three entries, for the cast stages only; the track suit stage must not look itself up here.
    static constexpr const char* CHARACTER_NAMES[] = {"victoria", "melanie", "joy"};
    // Four entries, as initStage reads this table, the music and the pick-me sounds in every
    // stage. A new stage needs an entry in each.
    static constexpr const char* PICK_ME_ANIM_NAMES[] = {
        "picking object_pick me", "picking object_pick me", "picking object_pick me", "odrimma_picking object_pick me"};
    static constexpr const char* BACKGROUND_MUSIC_NAMES[] = {
        "BonusBg1HIC", "BonusBg2HIC", "BonusBg3HIC", "BonusBg4HIC"};
    static constexpr const char* PICK_ME_SOUND_NAMES[] = {
        "PickMeRound1", "PickMeRound2", "PickMeRound3", "PickMeRound4"};
    static constexpr const char* PICK_CHARACTER_SOUND_NAMES[] = {"PickVictoria", "PickMelanie", "PickJoy"};
    static constexpr const char* PICK_CHARACTER_VO_NAMES[] = {
        "BonusPickVictoriaVOHIC", "BonusPickMelanieVOHIC", "BonusPickJoyVOHIC"};
    // Cast stages only: the last stage has its own single name in PICK_TRACK_CREDITS_SOUND_NAME.
    static constexpr const char* PICK_CREDITS_SOUND_NAMES[] = {
        "PickemRound1Credits", "PickemRound2Credits", "PickemRound3Credits"};

    hot01CastPickemGame();

    using PickingGame::init;
    // Declaring this override would hide the base's other init overloads; the using line above
    // keeps them callable.
    void init() override;

    // The constructor sets this and the next field to 1, so the zeros here never take effect.
    float WAIT_TO_ADVANCE_DUR = 0;
    float WAIT_TO_END_GAME_DUR = 0;
    Ref<SceneObject> castUI;
    // One label per cast stage, indexed by currentStage.
    List<Ref<Label>> titleLabels;
    Ref<Label> jackpotLabel;
    Ref<SceneObject> trackUI;
    Ref<Label> trackWinLabel;
    Shared<RoundPicks> roundPicks;
    // Overwritten by each pick and each reveal, so a routine that needs its entry across a wait
    // keeps its own copy.
    Shared<BasePick> basePick;
    // The current cast round's largest prize, never below 0. The track suit stage leaves the last
    // cast round's value in place and does not read it.
    int64_t jackpotCredits = 0;

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> pickButton) override;

private:
    void initStage();
    Routine castButtonPressedCoroutine(Ref<SceneObject> pickButton);
    Routine revealRemainingPicks();
    void revealRemainingPick(const Shared<PickGameButtonData>& pick);
    Routine trackButtonPressedCoroutine(Ref<SceneObject> pickButton);
    Routine revealRemainingTrackSuits();
    void revealRemainingTrackSuit(const Shared<PickGameButtonData>& pick);
    /// Takes the picked object out of play and the round's next entry into `basePick`.
    Shared<PickGameButtonData> takePick(const Ref<SceneObject>& pickButton);
    /// Reveals every object left in the stage, one by one as the player allows.
    Routine revealLeftovers(bool isTrackSuits);
    bool isCastStage() const { return currentStage < static_cast<int>(StageEnum::TrackSuits); }
};

} // namespace casino
