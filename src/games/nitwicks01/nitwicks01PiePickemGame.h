/*
 * Declares the two-stage pie bonus: its animation and sound names, its tunable waits and the
 * coroutines behind each stage. The base calls the two protected overrides, and these branch on
 * currentStage to the platter or the pie version. The state is small: the counts still to show,
 * the inventors still hidden and the number of throws won.
 */
#pragma once

#include "games/common/PickCountJackpotPickem.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class PickGameButtonData;

/// The goblins' pie bonus: a platter tells how many pies may be thrown, then each pie holds credits or one of the
/// three inventors, who takes a pie in the face; the third inventor found wins the jackpot.
class nitwicks01PiePickemGame : public PickCountJackpotPickem {
public:
    static void describe(Description<nitwicks01PiePickemGame>& type);

    // The values are compared with currentStage and also index the list of jackpot effects.
    enum StageEnum { Platters = 0, Pies = 1 };
    // The values index the three name arrays and pieThrows, so a change of order has to be made in
    // all of them.
    enum CharacterEnum { Grobb = 0, Sprock = 1, Mazzle = 2 };

    static constexpr const char* INTRO_VO_NAME = "BonusIntroVONitwicks";
    static constexpr const char* PLATTER_MUSIC_NAME = "BonusIdleNitwicks";
    static constexpr const char* PLATTER_PICK_ME_ANIM_NAME = "pickme";
    static constexpr const char* PLATTER_PICK_ME_SOUND_NAME = "PiePickMe";
    static constexpr const char* PLATTER_REVEAL_PICK_ANIM_NAME = "reveal";
    static constexpr const char* PLATTER_REVEAL_PICK_SOUND_NAME = "PickAPie";
    static constexpr const char* PLATTER_REVEAL_NUM_PIES_SOUND_NAME = "PieRevealNumPicks";
    // A key that is looked up through Audio::soundMap() before playing, as are PLATTER_MUSIC_NAME
    // and PIE_REVEAL_REMAINING_SOUND_NAME; the other sound names are passed to Audio as they
    // stand.
    static constexpr const char* PLATTER_REVEAL_REMAINING_SOUND_NAME = "reveal_not_chosen";
    static constexpr const char* PIE_MUSIC_NAME = "BonusBgNitwicks";
    static constexpr const char* PLATTER_REVEAL_REMAINING_ANIM_NAME = "revealGray";
    static constexpr const char* PIE_PICK_ME_ANIM_NAME = "pickme";
    static constexpr const char* PIE_PICK_ME_SOUND_NAME = "PiePickMe";
    static constexpr const char* PIE_REVEAL_PICK_ANIM_NAME = "revealCredit";
    // Played for credits and inventors alike, though an inventor's build-up sound comes before it.
    static constexpr const char* PIE_REVEAL_PICK_SOUND_NAME = "PickAPie";
    static constexpr const char* PIE_REVEAL_CREDITS_SOUND_NAME = "PiePickRevealCredit";
    static constexpr const char* PIE_REVEAL_CHARACTER_SOUND_NAME = "PiePickRevealFaceBuildup";
    static constexpr const char* PIE_THROW_ANIM_NAME = "throw";
    static constexpr const char* PIE_THROW_SOUND_NAME = "PiePickWhoosh";
    static constexpr const char* PIE_SPLAT_SOUND_NAME = "PiePickSplat";
    static constexpr const char* PIE_MESSY_SOUND_NAME = "PieLightCharacter";
    static constexpr const char* JACKPOT_SOUND_NAME = "PieCharacterJackpot";
    static constexpr const char* PIE_REVEAL_REMAINING_SOUND_NAME = "reveal_not_chosen";
    static constexpr const char* UNTHROWN_PIE_ANIM_NAME = "revealCreditGray";
    // An entry of this group holds an inventor; an entry of another group holds credits.
    static constexpr const char* JACKPOT_GROUP = "GIRL";

    static const std::string CHARACTER_ANIM_NAMES[3];
    static const std::string CHARACTER_VO_NAMES[3];
    static const std::string UNTHROWN_CHARACTER_ANIM_NAMES[3];
    static const List<int> POSSIBLE_NUM_PICKS_ARRAY;

    // Overriding init() would hide the base's other overloads of that name, which the using
    // declaration below brings back.
    void init() override;
    using PickCountJackpotPickem::init;

    // Waits are in seconds. describe() binds all of them, so the values here are defaults.
    float WAIT_TO_PLAY_INTRO_VO_DUR = 1;
    float WAIT_FOR_REVEAL_PLATTER_SOUND_DUR = 0.5f;
    // Used twice: after the picked platter opens and between the remaining ones.
    float WAIT_FOR_PLATTER_PICK_DUR = 1;
    float WAIT_FROM_PLATTERS_TO_PIES_DUR = 1;
    float WAIT_FOR_REVEAL_PIE_DUR = 0.5f;
    float WAIT_FOR_PIE_PICK_DUR = 1;
    float WAIT_FOR_CHAR_PICK_DUR = 1;
    float WAIT_TO_THROW_PIE_DUR = 1;
    float WAIT_FOR_PIE_THROW_DUR = 1;
    float WAIT_FOR_PIE_SPLAT_DUR = 1;
    // Waited only after the third inventor, before the jackpot effect; the first two end their
    // reveal sooner.
    float WAIT_FOR_PIE_MESSY_DUR = 1;
    float WAIT_FOR_JACKPOT_DUR = 1;
    float WAIT_FOR_UNTHROWN_PIE_DUR = 1;
    float WAIT_TO_END_GAME = 1;

protected:
    Routine pickMeAnimCallback() override;
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;

private:
    Routine platterPickMeAnimCallback();
    Routine platterButtonPressedCoroutine(Ref<SceneObject> platterButton);
    Routine revealPlatter(Shared<PickGameButtonData> platterPick);
    Routine revealRemainingPlatters();
    Routine revealRemainingPlatter(Shared<PickGameButtonData> platterPick);
    Routine piePickMeAnimCallback();
    Routine pieButtonPressedCoroutine(Ref<SceneObject> pieButton);
    Routine revealPie(Shared<PickGameButtonData> piePick);
    Routine revealUnthrownPies();
    Routine revealUnthrownPie();
    Routine pickMe();

    Ref<Label> jackpotAmountLabel;
    Ref<Label> numPicksLabel;
    // One animator for each inventor, in the order of CharacterEnum.
    List<Ref<Animator>> pieThrows;

    List<int> possibleNumPicksList;
    // Inventors not shown yet, in shuffled order. Thrown and unthrown pies both take from the
    // front, and an empty list after a throw means the jackpot.
    List<CharacterEnum> characterList;
    // The throws won, fixed once the platter is picked; the falling counter comes from
    // pickemOutcome instead.
    int numPicks = 0;
};

} // namespace casino
