#pragma once

#include "slots/games/variants/StickyRespinFreeSpins.h"

namespace casino {

/// The free spins of the timber machine, which lock symbols as its base game does and count the respins in the
/// free-spin title; the respin music comes in as a respin begins after a lock.
class Bev02FreeSpins : public StickyRespinFreeSpins {
public:
    static void describe(Description<Bev02FreeSpins>& type);

    Bev02FreeSpins();

    Routine prespin() override;
    Routine reelsStoppedCoroutine() override;
    Routine changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row) override;
    Routine startNextReevaluationSpinEumerator() override;
    Routine handleReevaluationReelStop() override;

    const std::string& musicToReturnTo() const { return baseMusicKey; }

protected:
    std::string baseMusicKey;
};

} // namespace casino
