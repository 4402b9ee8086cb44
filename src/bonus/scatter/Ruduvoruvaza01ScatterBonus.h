#pragma once

#include "bonus/scatter/GenericScatterBonus.h"

namespace casino {

/// The configurable scatter bonus with its own sounds for the prize picked: the big prize's voice line falls at about
/// the end of the reveals.
class Ruduvoruvaza01ScatterBonus : public GenericScatterBonus {
public:
    static void describe(Description<Ruduvoruvaza01ScatterBonus>& type) {}

protected:
    Routine doPickedRevealEffects(std::string wonSymbolName) override;

private:
    Routine playSecondVOsoundWithDelay();
};

} // namespace casino
