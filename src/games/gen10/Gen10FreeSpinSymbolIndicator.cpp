/*
 * Maps symbol names to picture numbers for the shared indicator and refuses names outside its
 * table.
 */
#include "games/gen10/Gen10FreeSpinSymbolIndicator.h"

#include "platform/base/Log.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen10FreeSpinSymbolIndicator, WildOverlayTransformFreeSpinSymbolIndicator);

void Gen10FreeSpinSymbolIndicator::describe(Description<Gen10FreeSpinSymbolIndicator>&) {}

// The order is the numbering: "M1-2A" must stay first, since 0 selects the tall picture.
Gen10FreeSpinSymbolIndicator::Gen10FreeSpinSymbolIndicator()
    : symbolTable{"M1-2A", "M2", "M3", "M4", "F5", "F6", "F7", "F8", "F9"}
{
    M1_IDLE_ANIM_NAME = M1_IDLE_STATE;
    SYMBOL_IDLE_ANIM_NAME = SYMBOL_IDLE_STATE;
}

int Gen10FreeSpinSymbolIndicator::symbolNumberOf(const std::string& symbolName) const
{
    return symbolTable.indexOf(symbolName);
}

void Gen10FreeSpinSymbolIndicator::playSymbolAnimation(const std::string& symbolName)
{
    const int number = symbolNumberOf(symbolName);
    if (number < 0) {
        logError("Gen10FreeSpinSymbolIndicator():playSymbolAnimation - Don't know how to handle symbol: " + symbolName);
        return;
    }
    // "M1-2A" gives (0, true) and "M3" gives (2, false); this calls the inherited overload, not
    // this one again.
    playSymbolAnimation(number, number == 0);
}

} // namespace casino
