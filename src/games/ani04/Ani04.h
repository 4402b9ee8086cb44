#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

class WildOverlayTransformModule;

/// The savanna's base game: while a symbol is wild for the spin, every instance of it comes off the pool wild.
class Ani04 : public SlotBaseGame {
public:
    static void describe(Description<Ani04>& type);

    Ref<SymbolAnimator> getSymbolInstance(
        const std::string& name, int columnIndex = -1, bool forceNewInstance = false) override;

    Ref<WildOverlayTransformModule> wildOverlayTransformModule;
};

} // namespace casino
