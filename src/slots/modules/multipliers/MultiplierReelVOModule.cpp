/*
 * Turns the symbol that landed on the multiplier reel into a voice line. Creation fills a table
 * from server symbol names to the template's sound keys, and the reel-stop hook looks the landed
 * symbol up in it. The hook runs only for an outcome that has both a bonus multiplier above 0 and
 * sub-outcomes.
 */
#include "slots/modules/multipliers/MultiplierReelVOModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(MultiplierReelVOModule, SlotModule);

void MultiplierReelVOModule::describe(Description<MultiplierReelVOModule>& type)
{
    using Module = MultiplierReelVOModule;
    type.field("multiplierReelID", &Module::multiplierReelID)
        .field("multiplierSymbolIndex", &Module::multiplierSymbolIndex)
        .field("overridePaylineSounds", &Module::overridePaylineSounds)
        .field("w2SoundKey", &Module::w2SoundKey)
        .field("w3SoundKey", &Module::w3SoundKey)
        .field("w5SoundKey", &Module::w5SoundKey)
        .field("w8SoundKey", &Module::w8SoundKey)
        .field("w10SoundKey", &Module::w10SoundKey);
}

void MultiplierReelVOModule::onCreate()
{
    SlotModule::onCreate();
    // The table takes the keys as they stand at creation; a key field changed later does not reach
    // it.
    dict = {};
    dict.set("W2", w2SoundKey);
    dict.set("W3", w3SoundKey);
    dict.set("W5", w5SoundKey);
    dict.set("W8", w8SoundKey);
    dict.set("W10", w10SoundKey);
}

bool MultiplierReelVOModule::needsToExecuteOnReelsStoppedCallback()
{
    const Shared<SlotOutcome> outcome = reelGame->outcome;
    return outcome && outcome->getBonusMultiplier() > 0 && outcome->hasSubOutcomes();
}

Routine MultiplierReelVOModule::executeOnReelsStoppedCallback()
{
    const auto shown = reelGame->engine->getVisibleSymbolsAt(multiplierReelID, -1);
    if (!shown.hasIndex(multiplierSymbolIndex))
        co_return;
    const std::string* key = dict.find(shown[multiplierSymbolIndex]->serverName());
    // Silence has three causes: a symbol missing from the table, such as "W4", a key left empty in
    // the template, or a key without a mapped sound.
    if (key && !key->empty() && Audio::canSoundBeMapped(*key))
        Audio::play(Audio::soundMap(*key));
}

} // namespace casino
