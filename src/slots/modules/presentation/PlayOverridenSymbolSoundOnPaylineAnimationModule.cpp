/*
 * Looks symbols up in a template dictionary and plays the sound found there, by two routes. For a
 * list of symbols the query keeps its find in soundToPlay for the execute call, so it must run
 * first. For a single name both calls read the dictionary themselves and share no state.
 */
#include "slots/modules/presentation/PlayOverridenSymbolSoundOnPaylineAnimationModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(PlayOverridenSymbolSoundOnPaylineAnimationModule, SlotModule);

void PlayOverridenSymbolSoundOnPaylineAnimationModule::describe(
    Description<PlayOverridenSymbolSoundOnPaylineAnimationModule>& type)
{
    type.field("symbolSoundsDictionary", &PlayOverridenSymbolSoundOnPaylineAnimationModule::symbolSoundsDictionary);
}

bool PlayOverridenSymbolSoundOnPaylineAnimationModule::needsToOverridePaylineSounds(
    const List<Shared<SlotSymbol>>& slotSymbols)
{
    // Without this, a line with no match would keep the sound of an earlier one.
    soundToPlay.clear();
    for (const Shared<SlotSymbol>& symbol : slotSymbols) {
        // The first listed symbol in line order wins: if M1 and M2 both have sounds and M1 comes
        // first, M2's is not played.
        if (const std::string* sound = symbolSoundsDictionary.find(symbol->shortServerName())) {
            soundToPlay = *sound;
            return true;
        }
    }
    return false;
}

void PlayOverridenSymbolSoundOnPaylineAnimationModule::executeOverridePaylineSounds(
    const List<Shared<SlotSymbol>>& slotSymbols)
{
    Audio::playSoundMapOrSoundKey(soundToPlay);
}

bool PlayOverridenSymbolSoundOnPaylineAnimationModule::needsToOverridePaylineSounds(const std::string& symbolName)
{
    return symbolSoundsDictionary.contains(symbolName);
}

void PlayOverridenSymbolSoundOnPaylineAnimationModule::executeOverridePaylineSounds(const std::string& symbolName)
{
    const std::string sound = symbolSoundsDictionary.valueOr(symbolName);
    // A key that cannot be mapped is passed over silently, and so is an empty one.
    if (!sound.empty() && Audio::canSoundBeMapped(sound))
        Audio::play(Audio::soundMap(sound));
}

} // namespace casino
