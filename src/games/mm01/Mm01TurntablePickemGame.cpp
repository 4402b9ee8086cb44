/*
 * Plays the single pick that follows a save. The result is settled before the player touches
 * anything: init takes over the stuff round's current pick, and retreatOrEndButtonPressedCoroutine
 * reads that save's credits to choose between the encore and the end. The encore removes this
 * screen and hands the raised jackpot, the input and the music back to the stuff round; the end
 * sets hasGameEnded. The opener must set stuffPickemGame before calling init.
 */
#include "games/mm01/Mm01TurntablePickemGame.h"

#include "bonus/outcomes/PickemPick.h"
#include "games/mm01/Mm01DancerPickemGame.h"
#include "games/mm01/Mm01StuffPickemGame.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Mm01TurntablePickemGame, GenericPickemOutcomePickemGame);

void Mm01TurntablePickemGame::describe(Description<Mm01TurntablePickemGame>& type)
{
    type.field("GAME_OVER_VO_SOUNDS", &Mm01TurntablePickemGame::GAME_OVER_VO_SOUNDS);
}

void Mm01TurntablePickemGame::init()
{
    currentStage = static_cast<int>(Mm01StuffPickemGame::DancerEnum::Turntable);
    outcomeType = BonusOutcomeTypeEnum::PickemOutcomeType;
    GenericPickemOutcomePickemGame::init();
    initStage();
    // Done after the base init and initStage, so that the stuff round's outcome and save replace
    // whatever those calls left in the two fields.
    if (stuffPickemGame) {
        pickemOutcome = stuffPickemGame->getPickemOutcome();
        pickData = stuffPickemGame->pickData;
    }
    REVEAL_SOUND_NAME_PREFIX = REVEAL_OTHERS_SOUND;
    inputEnabled = true;
    becomeInstance();
}

Routine Mm01TurntablePickemGame::retreatOrEndButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    const Shared<PickGameButtonData> pick = takePick(pickButton, false);
    const Ref<Animator> animator = pick ? pick->animator : nullptr;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    const SoundDelaysDefinition delays = roundRecord(soundDelaysByRound);
    const RevealDelaysDefintion waits = roundRecord(revealDelaysByRound);
    const Shared<PickemPick> save = pickData.as<PickemPick>();
    const int dancer = stuffPickemGame ? static_cast<int>(stuffPickemGame->dancerEnum) : -1;
    const bool hasDancer = dancer >= 1 && dancer <= 5;

    // Non-zero credits on the save mean an encore. A save with credits 200 and jackpotIncrease 500
    // goes back to the stuff round, where 200 is paid and the jackpot grows by 500; a save with 0
    // credits, or none at all, ends the bonus.
    if (save && save->credits != 0) {
        playState(animator, names.REVEAL_PICKED_SPECIAL1_ANIM_NAME);
        playRevealSound(PICKEM_PICK_SPECIAL_1_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_SOUND_DELAY);
        playRevealSound(PICKEM_PICK_SPECIAL_1_VO_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_VO_SOUND_DELAY);
        Audio::play(TRANSITION_SOUND);
        co_yield StartCoroutine(waitForState(animator));
        co_yield StartCoroutine(revealRemainingPicks());
        co_yield RuxoWaitForSeconds(waits.WAIT_TO_ADVANCE_DUR);
        destroy(sceneObject());
        if (!stuffPickemGame)
            co_return;
        // The stuff round is made active first, since updateJackpotValue starts a coroutine and
        // plays an animation on it.
        stuffPickemGame->sceneObject()->setActive(true);
        stuffPickemGame->updateJackpotValue(save->jackpotIncrease);
        stuffPickemGame->onReturnFromTurntable();
        // Asks for round 1's music by number, because currentStage is still the turntable's 6
        // here.
        Audio::switchMusicKeyImmediate(getSoundMappingByRound(PICKEM_BG_MUSIC_MAPPING_PREFIX, 1), 2);
        Audio::play(RETREAT_VO_SOUND);
        if (hasDancer)
            Audio::play(Mm01DancerPickemGame::REVEAL_CHARACTER_VO_SOUND_LIST[dancer]);
        co_return;
    }
    playState(animator, names.REVEAL_PICKED_END_ANIM_NAME);
    playRevealSound(PICKEM_PICK_BAD_MAPPING_PREFIX, delays.REVEAL_BAD_SOUND_DELAY);
    playRevealSound(PICKEM_PICK_BAD_VO_MAPPING_PREFIX, delays.REVEAL_BAD_VO_SOUND_DELAY);
    // This list starts at 0 for Mike, unlike REVEAL_CHARACTER_VO_SOUND_LIST, which starts at 1:
    // Ken, 2, reads index 1 here. The index is checked because the list is a described field whose
    // length may differ.
    if (hasDancer && GAME_OVER_VO_SOUNDS.hasIndex(dancer - 1))
        Audio::play(GAME_OVER_VO_SOUNDS[dancer - 1], 1, 0, VO_DELAY);
    co_yield StartCoroutine(waitForState(animator));
    hasGameEnded = true;
    co_yield StartCoroutine(revealRemainingPicks());
    co_yield RuxoWaitForSeconds(waits.WAIT_TO_ADVANCE_DUR);
}

} // namespace casino
