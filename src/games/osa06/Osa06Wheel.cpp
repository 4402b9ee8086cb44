/*
 * Dresses the tiki wheel with this game's timings, sounds and character table, and replaces two of
 * its steps. The intro slides the wheel in, makes it swipeable, then sends the monkey away while
 * the progressive containers arrive. The handover passes the chosen character and its jackpot to
 * the picking game, which reads the character in its init.
 */
#include "games/osa06/Osa06Wheel.h"

#include "games/osa06/Osa06WheelPickingGame.h"
#include "media/audio/Audio.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(Osa06Wheel, gen09WheelTikiGame);

namespace {

constexpr float WHEEL_ARRIVED_Y = 651;
constexpr float MONKEY_GONE_Y = 900;
constexpr const char* MONKEY_FLAP_SOUND = "MonkeyFlap1HauntedForest";

// Maps outcome names to the numbers of Osa06WheelCharacterEnum, not to the digit in the name:
// osa06_common_pickem_4 gives 1, which is Dorothy there.
const gen09WheelTikiGame::CharacterTable& forestCharacters()
{
    // Static because the constructor keeps the table's address in dressing, long after this call
    // has returned.
    static const gen09WheelTikiGame::CharacterTable table{{"osa06_common_pickem_5", 0}, {"osa06_common_pickem_4", 1},
        {"osa06_common_pickem_2", 2}, {"osa06_common_pickem_1", 3}, {"osa06_common_pickem_3", 4}};
    return table;
}

} // namespace

void Osa06Wheel::describe(Description<Osa06Wheel>& type)
{
    type.field("monkeyObjToSlideOut", &Osa06Wheel::monkeyObjToSlideOut).method("hideMonkey", &Osa06Wheel::hideMonkey);
}

Osa06Wheel::Osa06Wheel()
{
    FINAL_DEGREE_ADJUST = 18;
    TIME_TO_MOVE_PROGRESSIVE = 1;
    PAUSE_BEFORE_CHARACTER_SLIDE_IN = 0.25f;
    TIME_TO_SLIDE_IN_PROGRESSIVE = 0.25f;
    TIME_TO_MOVE_WHEEL_ON = 1.5f;
    TIME_TO_FADE_OUT_WHEEL_STUFF = 1;
    TIME_BEFORE_SETTING_UP_PICK = 1.5f;
    PROGRESSIVE_END_X = 597;
    dressing = {.characters = &forestCharacters(),
        .voiceOvers = {"wwlaugh03", "M1HauntedForest", "M3HauntedForest", "M4HauntedForest", "M2HauntedForest"},
        .winAnimations = {"", "", "", "", ""},
        .spinButtonAnimation = "OSA06_WheelBonus_SpinBT_animation",
        .spinClickMusic = "",
        .swooshSound = "WheelCharacterSwooshHauntedForest",
        .stopSound = "",
        .revealCharacterSound = "WheelSpinRevealCharacter",
        .revealCreditSound = "WheelSpinRevealCredit",
        .transitionSound = "",
        .scrollOnSound = "",
        .hidesSpinButton = false};
}

void Osa06Wheel::hideMonkey()
{
    if (monkeyObjToSlideOut)
        monkeyObjToSlideOut->setActive(false);
}

Routine Osa06Wheel::doIntroAnimation()
{
    Audio::play(MONKEY_FLAP_SOUND);
    // The routine waits here, so the wheel has arrived before it is made swipeable; with no wheel
    // object it goes straight on.
    if (wheelObjToSlideIn)
        co_yield RuxoTweenYieldInstruction(Tween::moveTo(wheelObjToSlideIn, Axes::y(WHEEL_ARRIVED_Y),
            {.time = TIME_TO_MOVE_WHEEL_ON, .ease = Ease::Linear, .local = true}));

    // Skipped if a spin has already begun by the time the slide ends.
    if (!hasSpinBegun)
        initSwipeableWheel();
    Audio::play(MONKEY_FLAP_SOUND);
    // Not waited for: the monkey leaves while the containers move on, and hideMonkey switches it
    // off when the tween completes.
    if (monkeyObjToSlideOut)
        Tween::moveTo(monkeyObjToSlideOut, Axes::y(MONKEY_GONE_Y),
            {.time = TIME_TO_MOVE_MONKEY_OFF,
                .ease = Ease::Linear,
                .local = true,
                .onComplete = {this, &Osa06Wheel::hideMonkey}});
    StartCoroutine(moveProgressiveContainersOn());
    Audio::switchMusicKeyImmediate(Audio::soundMap("wheel_click_to_spin"), 2);
}

void Osa06Wheel::handCharacterToPickingGame(int character, int64_t jackpot)
{
    const Ref<Osa06WheelPickingGame> picks = pickingGame.as<Osa06WheelPickingGame>();
    if (!picks)
        return;
    // Must be set before the picking game's init, which picks the title and art from it; otherwise
    // they would be those of character 0.
    picks->selectedCharacter = static_cast<Osa06WheelPickingGame::Osa06WheelCharacterEnum>(character);
    picks->setJackpotText(jackpot);
}

} // namespace casino
