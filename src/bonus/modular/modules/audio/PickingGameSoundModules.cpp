/*
 * Plays sounds and switches music at set phases of a picking round. Two base modules, one for
 * music and one for sounds, hold the keys and a shared routine that goes through ModuleAudio;
 * their subclasses choose the phase and then run the inherited routine for it. The voice-over
 * module keeps a count from pick to pick, and the rollup module plays nothing itself but leaves
 * its sounds on the challenge game.
 */
#include "bonus/modular/modules/audio/PickingGameSoundModules.h"

#include "bonus/ChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/modules/audio/ModuleAudio.h"
#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameMusicModule, PickingGameModule);
REGISTER_COMPONENT(PickingGamePlayMusicOnRoundStartModule, PickingGameMusicModule);
REGISTER_COMPONENT(PickingGameSoundModule, PickingGameModule);
REGISTER_COMPONENT(PickingGamePlaySoundOnRoundStartModule, PickingGameSoundModule);
REGISTER_COMPONENT(PickingGamePlaySoundOnRoundEndModule, PickingGameSoundModule);
REGISTER_COMPONENT(PickingGamePlayVOOnPickIntervalModule, PickingGameModule);
REGISTER_COMPONENT(PickingGameRollupSoundModule, PickingGameModule);

void PickingGameMusicModule::describe(Description<PickingGameMusicModule>& type)
{
    using M = PickingGameMusicModule;
    type.field("isImmediate", &M::isImmediate)
        .field("INTRO_AUDIO_KEY", &M::INTRO_AUDIO_KEY)
        .field("AUDIO_KEY", &M::AUDIO_KEY)
        .field("FADE_OUT", &M::FADE_OUT);
}

Routine PickingGameMusicModule::playMusic()
{
    // The immediate switch skips the intro, so this routine uses INTRO_AUDIO_KEY only when
    // isImmediate is false, and FADE_OUT only when it is true.
    if (isImmediate) {
        ModuleAudio::switchMusicNow(AUDIO_KEY, FADE_OUT);
    } else {
        // The intro takes over now, and the round's music follows it.
        playIntroMusic();
        ModuleAudio::followWithMusic(AUDIO_KEY);
    }
    co_return;
}

void PickingGameMusicModule::playIntroMusic()
{
    ModuleAudio::playIntroMusic(INTRO_AUDIO_KEY);
}

void PickingGamePlayMusicOnRoundStartModule::describe(Description<PickingGamePlayMusicOnRoundStartModule>& type)
{
    // Lists only the field added here; the keys and the fade are described by
    // PickingGameMusicModule.
    type.field("DELAY", &PickingGamePlayMusicOnRoundStartModule::DELAY);
}

Routine PickingGamePlayMusicOnRoundStartModule::executeOnRoundStart()
{
    // Each step is yielded in turn, so the music changes only after the delay, and this routine
    // stays open for that long.
    co_yield RuxoWaitForSeconds(DELAY);
    co_yield StartCoroutine(playMusic());
    co_yield StartCoroutine(PickingGameMusicModule::executeOnRoundStart());
}

void PickingGameSoundModule::describe(Description<PickingGameSoundModule>& type)
{
    using M = PickingGameSoundModule;
    type.field("AUDIO_KEY", &M::AUDIO_KEY)
        .field("isUsingAudioMapKey", &M::isUsingAudioMapKey)
        .field("waitForFinish", &M::waitForFinish)
        .field("DELAY", &M::DELAY);
}

Routine PickingGameSoundModule::playAudio()
{
    // With waitForFinish false, DELAY postpones the sound alone: the routine hands the delayed
    // sound to Audio and ends without waiting for it.
    co_yield StartCoroutine(ModuleAudio::playAudio(AUDIO_KEY, isUsingAudioMapKey, waitForFinish, DELAY));
}

Routine PickingGamePlaySoundOnRoundStartModule::executeOnRoundStart()
{
    co_yield StartCoroutine(playAudio());
    co_yield StartCoroutine(PickingGameSoundModule::executeOnRoundStart());
}

void PickingGamePlaySoundOnRoundEndModule::describe(Description<PickingGamePlaySoundOnRoundEndModule>& type)
{
    type.field("onGameOver", &PickingGamePlaySoundOnRoundEndModule::onGameOver);
}

bool PickingGamePlaySoundOnRoundEndModule::needsToExecuteOnRoundEnd(bool isEndOfGame)
{
    const Shared<ModularChallengeGameOutcomeEntry> last =
        pickingVariantParent ? pickingVariantParent->getLastPickOutcome() : nullptr;
    // Decided by the last pick, not by isEndOfGame. With no last pick there is no sound; a pick
    // that ended the game needs onGameOver, and any other pick plays the sound whatever that flag
    // says.
    return last && (!last->isGameOver() || onGameOver);
}

Routine PickingGamePlaySoundOnRoundEndModule::executeOnRoundEnd(bool isEndOfGame)
{
    co_yield StartCoroutine(playAudio());
    co_yield StartCoroutine(PickingGameSoundModule::executeOnRoundEnd(isEndOfGame));
}

void PickingGamePlayVOOnPickIntervalModule::describe(Description<PickingGamePlayVOOnPickIntervalModule>& type)
{
    using M = PickingGamePlayVOOnPickIntervalModule;
    type.field("REVEAL_VO_AUDIO", &M::REVEAL_VO_AUDIO)
        .field("REVEAL_VO_DELAY", &M::REVEAL_VO_DELAY)
        .field("pickInterval", &M::pickInterval)
        .field("countNonCreditPicks", &M::countNonCreditPicks);
}

bool PickingGamePlayVOOnPickIntervalModule::shouldCount(const ModularChallengeGameOutcomeEntry& entry) const
{
    if (countNonCreditPicks)
        return true;
    // Counts a plain credit pick only: it pays more than 0 and brings no pickem group, advance,
    // extra pick or game over. A pick of 500 credits that also gives 1 additional pick is not
    // counted.
    return entry.credits() > 0 && entry.pickemGroupId().empty() && !entry.canAdvance() && entry.additonalPicks() <= 0
        && !entry.isGameOver();
}

Routine PickingGamePlayVOOnPickIntervalModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry =
        pickingVariantParent ? pickingVariantParent->getCurrentPickOutcome() : nullptr;
    if (entry && shouldCount(*entry))
        ++runningPickCount;
    // No interval, no voice-over: a count of 0 would otherwise match it before any pick counted.
    if (!REVEAL_VO_AUDIO.empty() && pickInterval > 0 && runningPickCount == pickInterval) {
        Audio::playWithDelay(Audio::soundMap(REVEAL_VO_AUDIO), REVEAL_VO_DELAY);
        // With pickInterval 3, the third counted pick brings the count to 3, plays the voice-over
        // and returns it to 0, so the next one comes on the sixth. Without the reset the count
        // would run past the interval and stop matching.
        runningPickCount = 0;
    }
    co_yield nullptr;
}

void PickingGameRollupSoundModule::describe(Description<PickingGameRollupSoundModule>& type)
{
    type.field("ROLLUP_AUDIO_KEY", &PickingGameRollupSoundModule::ROLLUP_AUDIO_KEY)
        .field("ROLLUP_FINISH_AUDIO_KEY", &PickingGameRollupSoundModule::ROLLUP_FINISH_AUDIO_KEY);
}

Routine PickingGameRollupSoundModule::executeOnRoundStart()
{
    if (const Held<ChallengeGame> game = ChallengeGame::instance()) {
        // The keys are mapped here, at round start, so the game receives the mapped sounds and not
        // the generic keys. With no game instance nothing is set.
        game->rollupSoundOverride = Audio::soundMap(ROLLUP_AUDIO_KEY);
        game->rollupTermOverride = Audio::soundMap(ROLLUP_FINISH_AUDIO_KEY);
    }
    co_return;
}

} // namespace casino
