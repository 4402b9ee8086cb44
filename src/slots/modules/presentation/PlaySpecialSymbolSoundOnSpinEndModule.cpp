/*
 * Schedules the template's list of sounds for each visible symbol whose name begins with
 * symbolName, as a reel's spin ends.
 */
#include "slots/modules/presentation/PlaySpecialSymbolSoundOnSpinEndModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(PlaySpecialSymbolSoundOnSpinEndModule, SlotModule);

void PlaySpecialSymbolSoundOnSpinEndModule::SpecialSymbolSound::describe(Description<SpecialSymbolSound>& type)
{
    type.field("soundName", &SpecialSymbolSound::soundName)
        .field("delayBeforeSound", &SpecialSymbolSound::delayBeforeSound)
        .field("useSoundMapping", &SpecialSymbolSound::useSoundMapping);
}

void PlaySpecialSymbolSoundOnSpinEndModule::describe(Description<PlaySpecialSymbolSoundOnSpinEndModule>& type)
{
    type.field("symbolName", &PlaySpecialSymbolSoundOnSpinEndModule::symbolName)
        .field("soundsToPlay", &PlaySpecialSymbolSoundOnSpinEndModule::soundsToPlay);
}

void PlaySpecialSymbolSoundOnSpinEndModule::executeOnSpinEnding(const Shared<SlotReel>& stoppedReel)
{
    for (const Shared<SlotSymbol>& symbol : stoppedReel->visibleSymbols) {
        // With symbolName "BN" both "BN" and "BN_Outcome" match, while "M1" does not.
        if (!symbol->name.starts_with(symbolName))
            continue;
        for (const SpecialSymbolSound& sound : soundsToPlay) {
            // The flag decides whether soundName is looked up in the sound map or used directly as
            // the sound's key.
            const std::string key = sound.useSoundMapping ? Audio::soundMap(sound.soundName) : sound.soundName;
            // The delays run side by side, not one after another: delays of 1 and 3 both count
            // from this moment. Two matching symbols schedule the whole list twice.
            Audio::playWithDelay(key, sound.delayBeforeSound);
        }
    }
}

} // namespace casino
