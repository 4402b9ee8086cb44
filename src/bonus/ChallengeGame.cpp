/*
 * Starts a bonus screen once it is ready and chooses the sounds for its win count. Loop and ending
 * are chosen by the same steps: the active reel game's sounds if the screen asks for them, then
 * the screen's own override, then the sound map.
 */
#include "bonus/ChallengeGame.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(ChallengeGame, RuxoCoroutineBehaviour);

void ChallengeGame::describe(Description<ChallengeGame>& type)
{
    type.field("wingsInForeground", &ChallengeGame::wingsInForeground)
        .field("wingsIncludedInBackground", &ChallengeGame::wingsIncludedInBackground)
        .field("fanfareType", &ChallengeGame::fanfareType)
        .field("isUsingReelGameRollupSounds", &ChallengeGame::isUsingReelGameRollupSounds)
        .field("rollupSoundOverride", &ChallengeGame::rollupSoundOverride)
        .field("rollupTermOverride", &ChallengeGame::rollupTermOverride)
        .field("hasItsOwnLightSet", &ChallengeGame::hasItsOwnLightSet)
        .field("shouldAutoPlayBgMusic", &ChallengeGame::shouldAutoPlayBgMusic)
        .field("delayBonusSummaryVo", &ChallengeGame::delayBonusSummaryVo);
}

std::string ChallengeGame::getRollupSound()
{
    // The flag outranks the override, but without an active reel game it has no effect and the
    // choice falls through.
    if (const Ref<ReelGame> reelGame = ReelGame::activeGame(); reelGame && isUsingReelGameRollupSounds)
        return reelGame->getRollupSound(0, false);
    if (!rollupSoundOverride.empty())
        return rollupSoundOverride;
    return Audio::soundMap(hasWheelRollupSounds() ? WHEEL_ROLLUP : ROLLUP_BONUS);
}

std::string ChallengeGame::getRollupTermSound()
{
    if (const Ref<ReelGame> reelGame = ReelGame::activeGame(); reelGame && isUsingReelGameRollupSounds)
        return reelGame->getRollupTermSound(0, false);
    if (!rollupTermOverride.empty())
        return rollupTermOverride;
    return Audio::soundMap(hasWheelRollupSounds() ? WHEEL_ROLLUP_END : ROLLUP_BONUS_END);
}

void ChallengeGame::update()
{
    // An overriding startGame() has to call the base, which sets `_didStart`; otherwise it would
    // be called again on each update.
    if (_didInit && !_didStart)
        startGame();
}

bool ChallengeGame::hasWheelRollupSounds() const
{
    // Both wheel keys must be mapped, so that a wheel loop is not paired with the plain bonus
    // ending.
    return isWheelGame() && Audio::canSoundBeMapped(WHEEL_ROLLUP) && Audio::canSoundBeMapped(WHEEL_ROLLUP_END);
}

} // namespace casino
