/*
 * Replaces the payline sound when a symbol on the line belongs to one of the template's entries.
 * The two template lists run in parallel: the sound key at an index belongs to the symbol entry at
 * that index. The query marks the matching entries in paylineFoundList and the execute call plays
 * from those marks, so the query has to come first.
 */
#include "slots/modules/presentation/OutcomeSoundsOverrideModule.h"

#include "media/audio/Audio.h"
#include "platform/base/Strings.h"
#include "platform/templates/Description.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(OutcomeSoundsOverrideModule, SlotModule);

void OutcomeSoundsOverrideModule::describe(Description<OutcomeSoundsOverrideModule>& type)
{
    type.field("paylineSymbolList", &OutcomeSoundsOverrideModule::paylineSymbolList)
        .field("paylineSoundKeys", &OutcomeSoundsOverrideModule::paylineSoundKeys);
}

void OutcomeSoundsOverrideModule::onCreate()
{
    SlotModule::onCreate();
    paylineFoundList = List<bool>(paylineSymbolList.count(), false);
}

bool OutcomeSoundsOverrideModule::needsToOverridePaylineSounds(const List<Shared<SlotSymbol>>& slotSymbols)
{
    if (paylineSymbolList.count() != paylineSoundKeys.count()) {
        logError("Payline Symbol List Count should match Payline Sound Key count!");
        return false;
    }
    // Starts afresh for each payline, so that marks from an earlier one do not sound again.
    paylineFoundList = List<bool>(paylineSymbolList.count(), false);
    for (const Shared<SlotSymbol>& symbol : slotSymbols) {
        for (int entry = 0; entry < paylineSymbolList.count(); ++entry) {
            // Whole names are compared after the split: the entry "M1_M2" matches a symbol named
            // "M2" but not one named "M".
            if (split(paylineSymbolList[entry], '_').contains(symbol->name))
                paylineFoundList[entry] = true;
        }
    }
    return paylineFoundList.contains(true);
}

void OutcomeSoundsOverrideModule::executeOverridePaylineSounds(const List<Shared<SlotSymbol>>& slotSymbols)
{
    // An entry sounds once however many symbols matched it, and several marked entries sound
    // together.
    for (int entry = 0; entry < paylineFoundList.count() && entry < paylineSoundKeys.count(); ++entry) {
        if (paylineFoundList[entry])
            Audio::play(Audio::soundMap(paylineSoundKeys[entry]));
    }
}

} // namespace casino
