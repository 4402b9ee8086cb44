/*
 * Lets one pick reveal the dancer that the wheel entry has already settled, then passes play to
 * that dancer's own pick round. The bonus game's name gives the dancer, whose number selects the
 * sound and the animation, while the other dancers' names are shuffled for the buttons not chosen.
 * After the base routine and a delay this game hides itself and starts stuffPickemGame on the
 * outcome found under the same name.
 */
#include "games/mm01/Mm01DancerPickemGame.h"

#include "bonus/BonusGameManager.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/collections/CommonDataStructures.h"
#include "games/mm01/Mm01StuffPickemGame.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

REGISTER_COMPONENT(Mm01DancerPickemGame, GenericWheelOutcomePickemGame);

// Dancers are numbered 1 to 5 and index all three tables directly, so row 0 belongs to no dancer
// and the tables must keep one order.
const List<std::string> Mm01DancerPickemGame::DANCER_ANIM_NAMES{"", "pickM1", "pickM2", "pickM3", "pickM4", "pickM5"};
const List<std::string> Mm01DancerPickemGame::REVEAL_ANIM_NAMES{
    "", "revealM1", "revealM2", "revealM3", "revealM4", "revealM5"};
const List<std::string> Mm01DancerPickemGame::REVEAL_CHARACTER_VO_SOUND_LIST{"", "MMHorribleKnowMCSavannah",
    "KNSoThankfulAllTogetherLastRide", "RCNoUniverseNotDoingFireman", "TZAsGoodARunAsAnybody",
    "TTIfReasonCallFadedMeant2B"};

namespace {

using Dancer = Mm01StuffPickemGame::DancerEnum;

/// The dancer whose round a bonus game of the wheel names, if it names one.
std::optional<Dancer> dancerNamed(const std::string& bonusGame)
{
    static const std::pair<const char*, Dancer> names[] = {{"mm01_mike_pickem", Dancer::Mike},
        {"mm01_ken_pickem", Dancer::Ken}, {"mm01_richie_pickem", Dancer::Richie},
        {"mm01_tarzan_pickem", Dancer::Tarzan}, {"mm01_tito_pickem", Dancer::Tito}};
    for (const auto& [name, dancer] : names) {
        if (bonusGame == name)
            return dancer;
    }
    return std::nullopt;
}

} // namespace

void Mm01DancerPickemGame::describe(Description<Mm01DancerPickemGame>& type)
{
    type.field("stuffPickemGame", &Mm01DancerPickemGame::stuffPickemGame);
}

Routine Mm01DancerPickemGame::singlePickAdvanceButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    const Shared<WheelPick> entry = getNextEntry().as<WheelPick>();
    const std::string bonusGame = entry ? entry->bonusGame : std::string();
    // An unknown name leaves dancerEnum as it was, and the range check below then works on that
    // value.
    if (const std::optional<Dancer> named = dancerNamed(bonusGame); named && stuffPickemGame)
        stuffPickemGame->dancerEnum = *named;
    const int dancer = stuffPickemGame ? static_cast<int>(stuffPickemGame->dancerEnum) : -1;
    // A wheel that names no dancer has no row of the tables to show.
    const bool hasDancer = dancer >= 1 && dancer <= 5;
    if (hasDancer) {
        Audio::play(REVEAL_CHARACTER_VO_SOUND_LIST[dancer]);
        if (RoundAnimationNames* names = roundEntry(animationNamesByRound))
            names->REVEAL_PICKED_SPECIAL1_ANIM_NAME = DANCER_ANIM_NAMES[dancer];
    }
    // Dancer 3 leaves four names, those of 1, 2, 4 and 5; without a dancer all five stay. The list
    // must be ready before singlePickAdvanceRevealRemainingPick takes from it.
    revealAnimNames.clear();
    for (int other = 1; other <= 5; ++other) {
        if (other != dancer)
            revealAnimNames.push_back(REVEAL_ANIM_NAMES[other]);
    }
    CommonDataStructures::shuffleList(revealAnimNames);

    co_yield StartCoroutine(GenericWheelOutcomePickemGame::singlePickAdvanceButtonPressedCoroutine(pickButton));
    co_yield RuxoWaitForSeconds(roundRecord(revealDelaysByRound).WAIT_TO_ADVANCE_DUR);

    // Nothing below waits, so the hand-over is finished in the same step that hides this game.
    sceneObject()->setActive(false);
    if (!stuffPickemGame)
        co_return;
    stuffPickemGame->sceneObject()->setActive(true);
    const Shared<SlotOutcome> stuff =
        SlotOutcome::getBonusGameOutcome(BonusGameManager::currentBonusGameOutcome, bonusGame, true, false);
    // An outcome that is not found still gives an empty PickemOutcome, so init is never handed
    // null.
    pickemOutcome = stuff ? makeShared<PickemOutcome>(stuff) : makeShared<PickemOutcome>();
    stuffPickemGame->init(pickemOutcome);
}

void Mm01DancerPickemGame::singlePickAdvanceRevealRemainingPick(const Shared<PickGameButtonData>& pick)
{
    if (revealAnimNames.empty() || !pick)
        return;
    playState(pick->animator, revealAnimNames.front());
    playNotChosenAudio(true, CURRENT_ROUND);
    // Each name is used once; when the list runs out, further buttons get no reveal here.
    revealAnimNames.takeAt(0);
}

} // namespace casino
