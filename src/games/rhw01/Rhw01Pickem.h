/*
 * Holds the racer numbering, animation states, sound names and timings that the phone bonus plays
 * by, together with the scene objects it drives. The two protected reveal overrides are thin entry
 * points that wait on the private phone routines, where the work is done. Labels, the gray style,
 * the trail and the icons are filled in through describe, while characterList is built at run time
 * by init.
 */
#pragma once

#include "games/common/PickCountJackpotPickem.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class PickemPick;
class UILabelStyle;

/// The pit crew's phone bonus: a big phone tells how many small phones may be picked, then each small phone holds
/// credits or one of the three racers, whose icon lights; the third racer found wins the jackpot, which a sparkle
/// carries to the win.
class Rhw01Pickem : public PickCountJackpotPickem {
public:
    static void describe(Description<Rhw01Pickem>& type);

    enum RhwStageEnum { Count = 0, Values = 1 };
    // These values index CHARACTER_ANIM_NAMES, CHARACTER_REVEAL_VO_CLIPS, each stage's row of
    // iconList and a phone's multipleImageReveals. Renumbering a racer means reordering all four.
    enum RhwCharacterEnum { Rennika = 0, Dessaline = 1, Tazzie = 2 };

    static constexpr const char* BIG_CELLPHONE_PICKME_ANIM_NAME = "rhw01_PickingBonus_Intro_BigCellphone_Pickme";
    static constexpr const char* BIG_CELLPHONE_REVEAL_ANIM_NAME = "rhw01_PickingBonus_Intro_BigCellphone_Reveal";
    static constexpr const char* SMALL_CELLPHONE_PICKME_ANIM_NAME =
        "rhw01_PickingBonus_PickingObject_SmallCellphone_PickMe";
    static constexpr const char* SMALL_CELLPHONE_REVEAL_NUM_ANIM_NAME =
        "rhw01_PickingBonus_PickingObject_SmallCellphone_RevealNumber";
    static constexpr const char* SMALL_CELLPHONE_REVEAL_RENNIKA_ANIM_NAME =
        "rhw01_PickingBonus_PickingObject_SmallCellphone_RevealRennika";
    static constexpr const char* SMALL_CELLPHONE_REVEAL_DESSALINE_ANIM_NAME =
        "rhw01_PickingBonus_PickingObject_SmallCellphone_RevealDessaline";
    static constexpr const char* SMALL_CELLPHONE_REVEAL_TAZZIE_ANIM_NAME =
        "rhw01_PickingBonus_PickingObject_SmallCellphone_RevealTazzie";
    static constexpr const char* TOP_CHARACTER_ICON_ACTIVE_ANIM_NAME = "active";
    static constexpr const char* REVEAL_CHARACTER_BUILDUP_SOUND = "PhonePickRevealFaceBuildup";
    static constexpr const char* REVEAL_OTHERS_SOUND = "reveal_others";
    static constexpr const char* FIRST_STAGE_INTRO_VO = "BonusIntroVORedezer";
    static constexpr const char* FIRST_STAGE_MUSIC_KEY = "bonus_idle_bg";
    static constexpr const char* REVEAL_NUM_PCIKS_SOUND = "PickAPhoneRevealNumPicks";
    static constexpr const char* SECOND_STAGE_MUSIC_KEY = "bonus_bg";
    static constexpr const char* PHONE_PICK_DING_SOUND = "PhonePickDing";
    static constexpr const char* PHONE_LIGHT_CHARACTER_SOUND = "PhoneLightCharacter";
    static constexpr const char* PHONE_CHARACTER_JACKPOT_SOUND = "PhoneCharacterJackpot";
    static constexpr const char* PICK_A_PHONE_SOUND = "PickAPhone";
    static constexpr const char* PHONE_PICK_ME_SOUND = "PhonePickMe";
    // A pick whose groupId equals this text is a racer; a pick with any other group is shown and
    // paid as credits.
    static constexpr const char* JACKPOT_GROUP = "GIRL";

    // The routines wait these fixed times, in seconds, instead of asking the animator when a state
    // has ended. If a clip changes length, its constant must change too, or the flow moves on
    // early or late.
    static constexpr float BIG_CELLPHONE_PICKME_ANIM_LENGTH = 1.4f;
    static constexpr float BIG_CELLPHONE_REVEAL_ANIM_LENGTH = 1.65f;
    static constexpr float TIME_BETWEEN_BIG_CELLPHONE_REVEALS = 0.35f;
    static constexpr float TIME_BEFORE_CHANGING_STAGE = 2.0f;
    static constexpr float SMALL_CELLPHONE_PICKME_ANIM_LENGTH = 1.4f;
    static constexpr float SMALL_CELLPHONE_REVEAL_NUM_ANIM_LENGTH = 0.75f;
    static constexpr float TIME_BETWEEN_SMALL_CELLPHONE_REVEALS = 0.35f;
    static constexpr float TIME_BEFORE_SUMMARY_SCREEN = 2.0f;
    static constexpr float CHARACTER_FOUND_VO_WAIT = 4.0f;
    static constexpr float CHARACTER_FOUND_SOUND_OFF_WAIT = 1.0f;
    static constexpr float PHONE_LIGHT_CHARACTER_SOUND_DELAY = 0.25f;
    // Serves as both the tween's duration and the wait that follows it, which keeps the two in
    // step.
    static constexpr float TIME_MOVE_SPARKLE = 1.5f;
    static constexpr float JACKPOT_WIN_EFFECTS_SHOW_TIME = 2.0f;

    static const std::string CHARACTER_ANIM_NAMES[3];
    static const std::string CHARACTER_REVEAL_VO_CLIPS[3];

    // An override hides the base's other init overloads from name lookup; the using declaration
    // after it makes them visible again.
    void init() override;
    using PickCountJackpotPickem::init;

protected:
    Routine revealCountObject(Ref<SceneObject> button, int count, bool isPick) override;
    Routine revealValueObject(Ref<SceneObject> button, Shared<PickemPick> pick, bool isPick) override;

private:
    Routine countButtonPressedCoroutine(Ref<SceneObject> button) override;
    // Here isPick tells the phone the player chose from one revealed afterwards, which is grayed.
    Routine revealCountPhone(Ref<SceneObject> button, int count, bool isPick);
    Routine valueButtonPressedCoroutine(Ref<SceneObject> button) override;
    Routine revealValuePhone(Ref<SceneObject> button, Shared<PickemPick> pick, bool isPick);
    Routine countPickMeAnimCallback() override;
    Routine valuesPickMeAnimCallback() override;
    // Adds jackpotAmount to the payout itself, so it must run once for each jackpot won.
    Routine awardJackpot();
    // Takes a button index and a round, with CURRENT_ROUND standing for the stage in play; does
    // nothing when grayedOutStyle is unset.
    void rhwGrayOutLabels(int index, int round);

    Ref<Label> pickCountLabel;
    Ref<Label> jackpotAmountLabel;
    Ref<UILabelStyle> grayedOutStyle;
    // Optional: without it, or without the win text, the flight and its wait are skipped and the
    // jackpot is still paid.
    Ref<SceneObject> sparkleParticleTrail;
    /// For each stage, the racers' icons, one for each racer.
    List<List<Ref<Animator>>> iconList;

    // Racers not yet shown, in shuffled order and drawn from the end. Empty means all three have
    // appeared.
    List<RhwCharacterEnum> characterList;
};

} // namespace casino
