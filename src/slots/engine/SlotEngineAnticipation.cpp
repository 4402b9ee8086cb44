// The effects and sounds that lead up to a bonus.

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/AnticipationEffects.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotModule.h"

namespace casino {

namespace {

constexpr float ANTICIPATION_SOUND_DELAY = 0.1f;
constexpr float SCATTER_VOICE_DELAY = 0.25f;

void playMapped(const std::string& key, float delay = 0)
{
    Audio::play(Audio::soundMap(key), 1, 0, delay);
}

bool hasWon(BonusGameType type)
{
    // Without a manager nothing counts as won.
    const auto manager = BonusGameManager::instance();
    return manager && manager->outcomes.contains(type);
}

} // namespace

// The component is looked up on the game's scene object and added at first use, so showing and
// hiding work on the same one.
Ref<AnticipationEffects> SlotEngine::anticipationEffects() const
{
    return reelGame->sceneObject()->componentOrAdd<AnticipationEffects>();
}

// A module that plays its own effect replaces the engine's. Otherwise the reel must be flagged and
// an outcome must have brought triggers, which preSpinReset() clears.
void SlotEngine::checkAnticipationEffect(const Shared<SlotReel>& stoppedReel)
{
    if (playModuleAnticipationEffectOverride(stoppedReel))
        return;
    if (stoppedReel->shouldPlayAnticipateEffect && anticipationTriggers)
        playTriggeredAnticipation(*anticipationTriggers, stoppedReel);
}

bool SlotEngine::playModuleAnticipationEffectOverride(const Shared<SlotReel>& stoppedReel)
{
    bool didModulePlay = false;
    // Each module that asks for the reel gets its turn; the first doesn't end the loop.
    for (const auto& module :
        reelGame->modulesThat(&SlotModule::needsToPlayReelAnticipationEffectFromModule, stoppedReel)) {
        module->playReelAnticipationEffectFromModule(stoppedReel, layeredAnticipationTriggers);
        didModulePlay = true;
    }
    return didModulePlay;
}

// The triggers are keyed by the reel that has just stopped, and the entry names the reel to
// animate. Both count raw indexes from 1: when raw index 1 stops, key 2 is read, and a "reel" of 3
// there means raw index 2, which is then split into reel and row. An entry without "reel" plays
// nothing.
void SlotEngine::playTriggeredAnticipation(const AnticipationTriggers& triggers, const Shared<SlotReel>& stoppedReel)
{
    const auto* trigger = triggers.find(stoppedReel->getRawReelID() + 1);
    if (!trigger || !trigger->contains("reel"))
        return;

    int reel = 0;
    int row = 0;
    rawReelIDToStandardReelID(trigger->at("reel") - 1, reel, row, stoppedReel->layer);
    // A missing "position" becomes -1, which covers the whole reel.
    playAnticipationEffect(reel, row, trigger->valueOr("position", -1), stoppedReel->layer);
}

void SlotEngine::playAnticipationEffect(int reelToAnimate, int rowToAnimate, int position, int layer)
{
    const Reels reels = getReelArrayByLayer(layer);
    const int rawIndex = getRawReelID(reelToAnimate, rowToAnimate, layer);
    // If the raw index falls outside the layer's array, the reel is looked up by its id alone.
    const Shared<SlotReel> reel = reels.hasIndex(rawIndex) ? reels[rawIndex] : findReelAt({.reelID = reelToAnimate});
    if (!reel || !reel->getReelSceneObject())
        return;

    // Without a row the effect spans the column, so the symbols are counted through the engine;
    // with a row, only those of that one reel count.
    const int rows =
        rowToAnimate < 0 ? getVisibleSymbolsAt(reelToAnimate, reel->layer).count() : reel->visibleSymbols.count();
    const float spacing = reel->verticalSpacing();
    // Heights are measured from the centre of the bottom symbol. With 3 rows and a spacing of 2,
    // the whole reel is centred at 2 and is 6 high, while position 2 is centred at 4 and is 2
    // high.
    const AnticipationEffects::Area area{
        .root = reel->getReelSceneObject(),
        .centerY = spacing * (position < 0 ? static_cast<float>(rows - 1) / 2 : static_cast<float>(position)),
        .width = reelGame->payBoxSize.x,
        .height = spacing * static_cast<float>(position < 0 ? rows : 1),
    };
    // Filed under the raw index + 1, the same number that hideAnticipationEffect() expects.
    anticipationEffects()->show(
        reel->getRawReelID() + 1, layer, reelToAnimate, reelGame->getFeatureAnticipationName(), area);
    playReelAnticipationSound();
}

void SlotEngine::playReelAnticipationSound() const
{
    bool didModulePlay = false;
    for (const auto& module : reelGame->modulesThat(&SlotModule::needsToPlayReelAnticipationSoundFromModule)) {
        module->playReelAnticipationSoundFromModule();
        didModulePlay = true;
    }
    // Any module that played its own sound silences the default.
    if (didModulePlay)
        return;

    // The free spins sound needs both a free spins game and a mapping; failing either, the general
    // one plays.
    const bool hasFreeSpinSound = reelGame->isFreeSpinGame() && Audio::canSoundBeMapped("freespin_bonus_anticipate");
    playMapped(hasFreeSpinSound ? "freespin_bonus_anticipate" : "bonus_anticipate_03", ANTICIPATION_SOUND_DELAY);
}

void SlotEngine::hideAnticipationEffect(int reelToHideOn)
{
    anticipationEffects()->hide(reelToHideOn);
}

Ref<SceneObject> SlotEngine::getFeatureAnticipationObject() const
{
    return anticipationEffects()->featureObject();
}

void SlotEngine::playAnticipationSound(int stoppedReel, bool bonusHit, bool scatterHit, bool twHIT, int layer)
{
    // The list counts from 0 since takeOutcome(), as stoppedReel does. A reel that isn't in it
    // stays silent and runs no module. The loop walks a copy, so a module's routine may change the
    // list.
    for (const int landedReel : List<int>(anticipationSounds)) {
        if (landedReel != stoppedReel)
            continue;

        // Games whose key contains "gen25" skip the bonus fanfare and voice, yet the modules below
        // still receive the unaltered bonusHit.
        const bool soundsBonus = bonusHit && !containsText(GameState::gameKey(), "gen25");
        playLandingFanfares(soundsBonus, scatterHit, twHIT);
        if (soundsBonus)
            playMapped("bonus_symbol_vo_sweetener" + toText(bonusHits), reelGame->bonusSymbolVoDelay);

        const AnticipationSymbols symbols = outcome->getAnticipationSymbols();
        // The routines are started and not waited for, so they can overlap one another and the
        // stops that follow.
        for (const auto& module : reelGame->modulesThat(&SlotModule::needsToExecuteOnPlayAnticipationSound, stoppedReel,
                 symbols, bonusHits, bonusHit, scatterHit, twHIT, layer))
            reelGame->StartCoroutine(module->executeOnPlayAnticipationSound(
                stoppedReel, symbols, bonusHits, bonusHit, scatterHit, twHIT, layer));
    }
}

// The running hit counts form part of the sound keys, so they must be up to date before the call:
// with scatterHits at 3, the key is "scatter_symbol_fanfare3". The flags are independent, and one
// landing can play several sounds.
void SlotEngine::playLandingFanfares(bool bonusHit, bool scatterHit, bool twHIT) const
{
    if (bonusHit)
        playMapped("bonus_symbol_fanfare" + toText(bonusHits));
    if (scatterHit) {
        playMapped("scatter_symbol_fanfare" + toText(scatterHits));
        playMapped("scatter_symbol_vo_sweetener" + toText(scatterHits), SCATTER_VOICE_DELAY);
    }
    if (twHIT)
        playMapped("trigger_symbol");
}

Routine SlotEngine::playBonusAcquiredEffects(int layer)
{
    playBonusAcquiredSound();

    // Reset before the animations start, so that one which finishes at once is still counted. The
    // counter belongs to the engine, so two runs of this routine must not overlap.
    finishedBonusAnimations = 0;
    int started = 0;
    for (const auto& reel : getReelArrayByLayer(layer))
        started += reel->animateBonusSymbols({this, &SlotEngine::onBonusSymbolAnimationDone});

    // Checks once a frame until as many animations have reported back as were started. With no
    // bonus symbols it ends straight away.
    while (finishedBonusAnimations < started)
        co_yield nextFrame;
}

void SlotEngine::playBonusAcquiredSound() const
{
    // At most one sound plays. The general key wins if mapped; the other two also need a won bonus
    // of their type.
    if (Audio::canSoundBeMapped("bonus_symbol_animate"))
        playMapped("bonus_symbol_animate");
    else if (Audio::canSoundBeMapped("bonus_symbol_freespins_animate") && hasWon(BonusGameType::GIFTING))
        playMapped("bonus_symbol_freespins_animate");
    else if (Audio::canSoundBeMapped("bonus_symbol_pickem_animate") && hasWon(BonusGameType::CHALLENGE))
        playMapped("bonus_symbol_pickem_animate");
}

void SlotEngine::onBonusSymbolAnimationDone(Shared<SlotSymbol>)
{
    ++finishedBonusAnimations;
}

} // namespace casino
