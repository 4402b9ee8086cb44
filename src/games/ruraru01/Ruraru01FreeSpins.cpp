/*
 * Adds this game's sounds and an opening wait to the base tumble free spins. For each display of
 * wins, displayWinningSymbols empties wild2xSymbolList and then runs the base routine;
 * needsToPlaySymbolSoundOnAnimateOutcome reads that list and playPlaySymbolSoundOnAnimateOutcome
 * adds to it, so the two belong together as a pair.
 */
#include "games/ruraru01/Ruraru01FreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(Ruraru01FreeSpins, TumbleFreeSpinGame);

void Ruraru01FreeSpins::describe(Description<Ruraru01FreeSpins>& type)
{
    type.field("INTRO_ANIM_DUR", &Ruraru01FreeSpins::INTRO_ANIM_DUR);
}

void Ruraru01FreeSpins::initFreespins()
{
    Audio::switchMusicKeyImmediate("", 2);
    Audio::play(Audio::soundMap("bonus_freespin_wipe_transition"));
    TumbleFreeSpinGame::initFreespins();
}

Routine Ruraru01FreeSpins::playGameStartModules()
{
    // Holds the base start modules back for INTRO_ANIM_DUR seconds, 8.5 by default.
    co_yield RuxoWaitForSeconds(INTRO_ANIM_DUR);
    co_yield StartCoroutine(TumbleFreeSpinGame::playGameStartModules());
}

void Ruraru01FreeSpins::beginFreeSpinMusic()
{
    Audio::switchMusicKey(Audio::soundMap("freespin"), -1);
    Audio::play(Audio::soundMap("freespin_intro_vo"));
    if (const Held<SpinPanel> panel = SpinPanel::instance())
        panel->restoreAlpha();
}

Routine Ruraru01FreeSpins::showUpdatedSpins(int numberOfSpins)
{
    co_yield StartCoroutine(showUpdatedSpinsAddingOnce(numberOfSpins));
}

Routine Ruraru01FreeSpins::displayWinningSymbols()
{
    // Cleared before the base display starts: a symbol left from the display before would be found
    // in the list and stay silent.
    wild2xSymbolList.clear();
    co_yield StartCoroutine(TumbleFreeSpinGame::displayWinningSymbols());
}

bool Ruraru01FreeSpins::needsToPlaySymbolSoundOnAnimateOutcome(const Shared<SlotSymbol>& symbol)
{
    return symbol->name.find("W2") != std::string::npos && !wild2xSymbolList.contains(symbol);
}

void Ruraru01FreeSpins::playPlaySymbolSoundOnAnimateOutcome(const Shared<SlotSymbol>& symbol)
{
    Audio::play(Audio::soundMap(VERTICAL_WILD_2X_REVEAL_SOUND_KEY));
    wild2xSymbolList.push_back(symbol);
}

} // namespace casino
