#pragma once

#include "slots/engine/symbols/SymbolAnimator.h"

namespace casino {

/// The animator of an expanded symbol, which draws on the material that its own template brings.
class ExpandAnimator : public SymbolAnimator {
public:
    void activate(bool isFlattenedSymbol = false) override;
};

} // namespace casino
