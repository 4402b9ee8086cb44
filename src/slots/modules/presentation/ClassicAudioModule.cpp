/*
 * Answers the events of a spin with reel loops, bells and bonus sounds, each behind its own
 * switch. Loops started as the reels spin leave their handles in reelSpinAudio, and the
 * reels-stopped step stops them and empties the list. The bonus sounds depend on whether the reel
 * that stopped is the last one.
 */
#include "slots/modules/presentation/ClassicAudioModule.h"

#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(ClassicAudioModule, SlotModule);

namespace {

constexpr float MUSIC_FADEOUT = 2;
constexpr float BONUS_ANIMATE_DELAY = 0.3f;
constexpr float ANTICIPATION_FADEOUT = 0.3f;

} // namespace

void ClassicAudioModule::describe(Description<ClassicAudioModule>& type)
{
    using Module = ClassicAudioModule;
    type.field("reelMechLoop", &Module::reelMechLoop)
        .field("overrideBgMusic", &Module::overrideBgMusic)
        .field("reelSpinBaseOnSpin", &Module::reelSpinBaseOnSpin)
        .field("playBonusAnimateSound", &Module::playBonusAnimateSound)
        .field("stopAnticipationSound", &Module::stopAnticipationSound)
        .field("playBonusBells", &Module::playBonusBells)
        .field("playBigWinBell", &Module::playBigWinBell)
        .field("playSofterAmbience", &Module::playSofterAmbience);
}

void ClassicAudioModule::onCreate()
{
    reelSpinAudio.clear();
    // Either switch alone is enough to change the music.
    if (reelSpinBaseOnSpin || overrideBgMusic)
        Audio::switchMusicKeyImmediate("", MUSIC_FADEOUT);
    if (playSofterAmbience)
        Audio::play("CasinoAmbienceSoft");
    SlotModule::onCreate();
}

int ClassicAudioModule::reelCount() const
{
    return reelGame->engine->getAllSlotReels().count();
}

Routine ClassicAudioModule::executeOnReelsSpinning()
{
    // The two loops are independent, so a spin adds none, one or two handles.
    if (reelSpinBaseOnSpin)
        reelSpinAudio.push_back(Audio::play(Audio::soundMap("reelspin_base")));
    if (reelMechLoop)
        reelSpinAudio.push_back(Audio::play(Audio::soundMap("rnx_reel_mech_loop")));
    return {};
}

Routine ClassicAudioModule::executeOnPlayAnticipationSound(int stoppedReel, AnticipationSymbols anticipationSymbols,
    int bonusHits, bool bonusHit, bool scatterHit, bool twHIT, int layer)
{
    // stoppedReel counts from zero: with 5 reels, 4 is the last and rings BonusBellOneOff, while 3
    // rings BonusInitBell01.
    const bool isLast = reelCount() == stoppedReel + 1;
    if (playBonusBells)
        Audio::play(isLast ? "BonusBellOneOff" : "BonusInitBell01");
    if (isLast && playBonusAnimateSound) {
        // Either sign of free spins selects the free spin sound: a live FreeSpinGame, or the reel
        // game's own flag.
        const bool isFreeSpins = FreeSpinGame::instance() || reelGame->hasFreespinGameStarted;
        Audio::play(Audio::soundMap(isFreeSpins ? "freespin_bonus_symbol_animate" : "bonus_symbol_animate"), 1, 0,
            BONUS_ANIMATE_DELAY);
    }
    co_yield nextFrame;
}

Routine ClassicAudioModule::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    if (stopAnticipationSound) {
        const Ref<PlayingAudio> anticipation = Audio::findPlayingAudio(Audio::soundMap("bonus_anticipate_03"));
        const auto reels = reelGame->engine->getAllSlotReels();
        // The anticipation sound runs on through the earlier reels and fades only when the last
        // one stops. The empty check has to precede back().
        if (anticipation && !reels.empty() && reels.back() == stoppedReel)
            Audio::stopSound(anticipation, ANTICIPATION_FADEOUT);
    }
    co_yield nextFrame;
}

Routine ClassicAudioModule::executeOnReelsStoppedCallback()
{
    Audio::switchMusicKeyImmediate("", 0);
    for (const Ref<PlayingAudio>& loop : reelSpinAudio) {
        if (loop)
            Audio::stopSound(loop);
    }
    // Dropped once stopped, so the next spin does not stop old handles again.
    reelSpinAudio.clear();
    if (playBigWinBell && reelGame->outcome && reelGame->outcomeDisplayController) {
        const auto game = ReelGame::activeGame();
        // Base and bonus payouts are judged as one sum: 4000 and 3000 are tested as 7000.
        const int64_t win = game->outcomeDisplayController->calculateBasePayout(game->outcome)
            + game->outcomeDisplayController->calculateBonusPayout();
        if (game->isOverBigWinThreshold(win))
            Audio::playSoundMapOrSoundKey("BonusBellOneOff");
    }
    return {};
}

} // namespace casino
