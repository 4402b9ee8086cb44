/*
 * Adds lock sounds, a reel link and the return of the music to a sticky respin game.
 * stickySymbolMap, indexed by reel and row, remembers which cells have been heard or made sticky,
 * so that a lock does not sound again on each respin; soundLocksAsTheyLand and
 * changeSymbolToSticky both mark it, and it is emptied before a spin and after the last respin.
 * playBigSymbolLockAudio notes the music to come back to, and onRespinsEnded switches to it.
 */
#include "games/grumpy01/Grumpy01.h"

#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(Grumpy01, StickyRespinBaseGame);

namespace {

constexpr float restoreFadeout = 2;

} // namespace

void Grumpy01::describe(Description<Grumpy01>& type)
{
    type.field("featureText", &Grumpy01::featureText)
        .field("featureWrapperText", &Grumpy01::featureWrapperText)
        .field("isFeatureTextNumberOnly", &Grumpy01::isFeatureTextNumberOnly)
        .field("SMALL_RESPIN_SYMBOL_LOCK", &Grumpy01::SMALL_RESPIN_SYMBOL_LOCK)
        .field("BIG_RESPIN_LOCK_AUDIO_CHECK_REELID", &Grumpy01::BIG_RESPIN_LOCK_AUDIO_CHECK_REELID)
        .field("RESPIN_START_SOUND", &Grumpy01::RESPIN_START_SOUND)
        .field("RESPIN_INIT_VO_PREFIX", &Grumpy01::RESPIN_INIT_VO_PREFIX)
        .field("RESPIN_INIT_VO_POSTFIX", &Grumpy01::RESPIN_INIT_VO_POSTFIX)
        .field("respinVoSymbols", &Grumpy01::respinVoSymbols)
        .field("TIME_PLAY_SHEEN", &Grumpy01::TIME_PLAY_SHEEN)
        .field("OUTCOME_ANIMATION_DELAY", &Grumpy01::OUTCOME_ANIMATION_DELAY)
        .field("RESPIN_FEATURE_TEXT_DELAY", &Grumpy01::RESPIN_FEATURE_TEXT_DELAY)
        .field("PLAY_SMALL_SYMBOL_LOCK_ON_LANDING", &Grumpy01::PLAY_SMALL_SYMBOL_LOCK_ON_LANDING);
}

void Grumpy01::slotStartedEventCallback(Shared<JSON> data)
{
    StickyRespinBaseGame::slotStartedEventCallback(data);
    // The engine forgets this link once the first spin has stopped; later links come with the outcomes.
    const auto reference = engine->getSlotReelAt(featureReels[0], -1, 0);
    const auto linked = engine->getSlotReelAt(featureReels[1], -1, 0);
    if (reference && linked)
        engine->linkReelsInLinkedReelsOverride(reference, linked);
}

Routine Grumpy01::prespin()
{
    // A cell heard in a spin without respins would otherwise stay silent in the features that follow.
    stickySymbolMap = {};
    co_yield StartCoroutine(StickyRespinBaseGame::prespin());
}

bool Grumpy01::isFeatureReel(const Shared<SlotReel>& reel) const
{
    // featureReels counts from 0 and reelID from 1, so an entry of 0 stands for the reel with ID
    // 1.
    return reel->reelID == featureReels[0] + 1 || reel->reelID == featureReels[1] + 1;
}

Routine Grumpy01::handleSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    if (triggeredFeature()) {
        if (!featureAudioIsTriggered && stoppedReel->reelID == BIG_RESPIN_LOCK_AUDIO_CHECK_REELID)
            playBigSymbolLockAudio();
        // The two feature reels make no small lock sounds, whatever lands on them.
        if (PLAY_SMALL_SYMBOL_LOCK_ON_LANDING && !isFeatureReel(stoppedReel))
            soundLocksAsTheyLand(stoppedReel);
    }
    // Calls ReelGame directly, so any handling of this stop in StickyRespinBaseGame is passed
    // over.
    co_yield StartCoroutine(ReelGame::handleSpecificReelStop(stoppedReel));
}

void Grumpy01::soundLocksAsTheyLand(const Shared<SlotReel>& stoppedReel)
{
    const std::string match = featureSymbol()->shortServerName();
    // Rows count down along the list: of four visible symbols the first is row 3 and the last row
    // 0. The row must drop for every symbol, matching or not, and agree with the rows given to
    // markHeard, or a held cell would sound twice.
    int row = stoppedReel->visibleSymbols.count() - 1;
    for (const Shared<SlotSymbol>& symbol : stoppedReel->visibleSymbols) {
        const std::string name = symbol->shortServerName();
        const int reel = stoppedReel->reelID - 1;
        // Besides the feature symbol, WD counts as a lock. Cells outside the map are neither
        // sounded nor marked, which keeps the indexing within bounds.
        if ((name == match || name == "WD") && reel >= 0 && reel < LOCK_MAP_SIZE && row >= 0 && row < LOCK_MAP_SIZE
            && !stickySymbolMap[reel][row]) {
            stickySymbolMap[reel][row] = true;
            Audio::play(Audio::soundMap(SMALL_RESPIN_SYMBOL_LOCK));
        }
        --row;
    }
}

void Grumpy01::markHeard(int reelID, int row)
{
    const int reel = reelID - 1;
    if (reel >= 0 && reel < LOCK_MAP_SIZE && row >= 0 && row < LOCK_MAP_SIZE)
        stickySymbolMap[reel][row] = true;
}

void Grumpy01::playIntroVoice(float delay)
{
    playChosenIntroVoice(delay);
}

void Grumpy01::showFeatureText(const Ref<Label>& label)
{
    showRespinsAwarded(label);
}

void Grumpy01::playStartSound()
{
    Audio::playSoundMapOrSoundKey(RESPIN_START_SOUND);
}

void Grumpy01::playBannerLockSound()
{
    // At -1 no reel can set off the big lock sound, since IDs start at 1, so it plays with the
    // banner instead. Any other value leaves it to handleSpecificReelStop.
    if (BIG_RESPIN_LOCK_AUDIO_CHECK_REELID == -1)
        playBigSymbolLockAudio();
}

void Grumpy01::playBigSymbolLockAudio()
{
    // Noted for onRespinsEnded, which takes an empty key to mean there is nothing to restore.
    backgroundMusicRestoreKey = Audio::defaultMusicKey();
    Audio::play(Audio::soundMap(BIG_RESPIN_SYMBOL_LOCK));
    featureAudioIsTriggered = true;
}

Routine Grumpy01::changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row)
{
    // Marks the cell even if its landing was never sounded, so a symbol that stays put is silent
    // on later respins.
    if (PLAY_SMALL_SYMBOL_LOCK_ON_LANDING)
        markHeard(symbol->reel->reelID, row);
    // No respins remain, so this symbol stuck on the last one; handleStickySymbols reads the flag
    // to play the large bonus animation.
    if (_reevaluationSpinsRemaining == 0)
        hadStickyOnLastReevalSpin = true;
    co_yield StartCoroutine(StickyRespinBaseGame::changeSymbolToSticky(symbol, stickySymbolName, row));
}

Routine Grumpy01::handleStickySymbols(StickySymbolMap stickySymbols)
{
    co_yield StartCoroutine(ReelGame::handleStickySymbols(stickySymbols));
    // While respins remain, both the flag and the map must survive for the next one.
    if (hasReevaluationSpinsRemaining())
        co_return;
    // Reads and clears in one step, so the flag cannot leak into the next feature.
    if (std::exchange(hadStickyOnLastReevalSpin, false))
        co_yield StartCoroutine(playLargeBonusAnimator());
    if (PLAY_SMALL_SYMBOL_LOCK_ON_LANDING)
        stickySymbolMap = {};
}

void Grumpy01::onRespinsEnded()
{
    if (backgroundMusicRestoreKey.empty())
        return;
    const std::string music = Audio::soundMap(backgroundMusicRestoreKey);
    // Music that is already playing is left alone rather than started over.
    if (Audio::isPlaying(music))
        return;
    Audio::switchMusicKeyImmediate(music, restoreFadeout);
    featureAudioIsTriggered = false;
}

} // namespace casino
