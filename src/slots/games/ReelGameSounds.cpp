/*
 * Picks and starts the music and sounds of a reel game, asking its modules before it falls back on
 * keys of its own. A default rollup key is put together from a prefix, the type that
 * determineRollupType returns and a suffix for the loop or the end, and Audio::soundMap then
 * resolves it. Music runs on a flag: playBgMusic arms the spin music in the base game, and
 * playSpinMusic uses it up.
 */
#include "slots/games/ReelGame.h"

#include "media/audio/Audio.h"
#include "platform/engine/Time.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotModule.h"

namespace casino {

namespace {

constexpr const char* LOBBY_AMBIENCE = "lobbyambienceloop0";
constexpr float LOBBY_AMBIENCE_FADEOUT = 0.3f;

// Both the loop and the end must be mappable, since getRollupSound and getRollupTermSound each
// build their key from the same type.
bool canPlayJackpotRollup(const Ref<ReelGame>& game)
{
    return game->engine && game->engine->progressivesHit > game->engine->progressiveThreshold
        && Audio::canSoundBeMapped("rollup_jackpot_loop") && Audio::canSoundBeMapped("rollup_jackpot_end");
}

} // namespace

void ReelGame::playBgMusic()
{
    Audio::stopMusic();
    Audio::stopSound(Audio::findPlayingAudio(LOBBY_AMBIENCE), LOBBY_AMBIENCE_FADEOUT);

    if (hasFreespinsSpinsRemaining()) {
        const std::string introVoice = Audio::soundMap(FREE_SPINS_INTRO_VO_KEY);
        // Left alone while it still sounds, so a second call does not start the voice over itself.
        if (!Audio::isPlaying(introVoice))
            Audio::play(introVoice);
        Audio::switchMusicKeyImmediate(Audio::soundMap(FREE_SPINS_BG_MUSIC_KEY), 0);
    } else {
        Audio::switchMusicKey(Audio::soundMap(BASE_GAME_BG_MUSIC_KEY));
        idleTimer = Time::gameTime() + BASE_GAME_MUSIC_IDLE_TIME;
        // Arms playSpinMusic for one start; the free spins branch leaves the flag as it was.
        shouldPlaySpinMusic = true;
    }
}

void ReelGame::playSpinMusic()
{
    // After the first spin the music is left running, unless the machine wants it started anew on
    // each spin.
    if (!shouldPlaySpinMusic && !shouldPlayAndStopMusicOnEachSpin)
        return;
    Audio::switchMusicKeyImmediate(Audio::soundMap(BASE_GAME_SPIN_MUSIC_KEY), 0);
    shouldPlaySpinMusic = false;
}

void ReelGame::playExpandingSymbolSounds(const std::string& sym)
{
    // For "M1" in free spins this tries "freespin_symbol_animation_M1"; if nothing played,
    // "symbol_animation_M1" follows. The ambient sound comes on top either way.
    const bool hasPlayed = FreeSpinGame::instance() && Audio::play(Audio::soundMap("freespin_symbol_animation_" + sym));
    if (!hasPlayed)
        Audio::play(Audio::soundMap("symbol_animation_" + sym));
    Audio::play(Audio::soundMap("symbol_ambient_" + sym));
    if (persistingMajorSymbols)
        Audio::play(Audio::soundMap(PERSISTING_MAJOR_SOUND_KEY));
}

// The order is the ranking: a jackpot beats free spins, and free spins beat a big win, so a large
// payout in a free spin game is still "freespin".
std::string ReelGame::determineRollupType(int64_t payout, bool shouldBigWin) const
{
    const Ref<ReelGame> game = activeGame();
    if (game && canPlayJackpotRollup(game))
        return "jackpot";
    if (game && game->isFreeSpinGame())
        return "freespin";
    return shouldBigWin && isOverBigWinThreshold(payout) ? "bigwin" : "base";
}

std::string ReelGame::getRollupSound(int64_t payout, bool shouldBigWin)
{
    if (const auto module = modulesThat(&SlotModule::needsToExecuteRollupSoundOverride).first())
        return module->executeRollupSoundOverride(payout);
    return Audio::soundMap("rollup_" + determineRollupType(payout, shouldBigWin) + "_loop");
}

std::string ReelGame::getRollupTermSound(int64_t payout, bool shouldBigWin)
{
    // The loop and the end are overridden separately: a module that replaces just one leaves the
    // other to the default key, such as "rollup_base_end".
    if (const auto module = modulesThat(&SlotModule::needsToExecuteRollupTermSoundOverride).first())
        return module->executeRollupTermSoundOverride();
    return Audio::soundMap("rollup_" + determineRollupType(payout, shouldBigWin) + "_end");
}

float ReelGame::getSpecificRollupTime(const std::string& soundKey)
{
    const auto module = modulesThat(&SlotModule::needsToExecuteRollupSoundLengthOverride).first();
    // -1 tells the caller that no module sets a length.
    return module ? module->executeRollupSoundLengthOverride(soundKey) : -1;
}

bool ReelGame::needsToOverridePaylineSounds(const Symbols& slotSymbols)
{
    return modulesThat([&](SlotModule& module) { return module.needsToOverridePaylineSounds(slotSymbols); }).any();
}

bool ReelGame::needsToOverridePaylineSounds(const std::string& symbolName)
{
    return modulesThat([&](SlotModule& module) { return module.needsToOverridePaylineSounds(symbolName); }).any();
}

void ReelGame::playOverridenPaylineSounds(const Symbols& slotSymbols)
{
    // Goes to all modules, not just those that asked for the override, so a module must cope with
    // symbols it did not claim.
    for (const auto& module : allModules())
        module->executeOverridePaylineSounds(slotSymbols);
}

void ReelGame::playOverridenPaylineSounds(const std::string& symbolName)
{
    for (const auto& module : allModules())
        module->executeOverridePaylineSounds(symbolName);
}

bool ReelGame::needsToPlaySymbolSoundOnAnimateOutcome(const Shared<SlotSymbol>& symbol)
{
    return modulesThat(&SlotModule::needsToPlaySymbolSoundOnAnimateOutcome, symbol).any();
}

void ReelGame::playPlaySymbolSoundOnAnimateOutcome(const Shared<SlotSymbol>& symbol)
{
    for (const auto& module : allModules())
        module->executePlaySymbolSoundOnAnimateOutcome(symbol);
}

std::string ReelGame::getFeatureAnticipationName()
{
    const auto module = modulesThat(&SlotModule::needsToGetFeatureAnicipationNameFromModule).first();
    return module ? module->getFeatureAnticipationNameFromModule() : std::string();
}

} // namespace casino
