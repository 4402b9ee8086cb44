#pragma once

#include "slots/engine/symbols/WildOverlayTransformFreeSpinSymbolIndicator.h"

namespace casino {

/// The small picture that flies from the moon to the row at the top, one for each symbol made wild in free spins.
/// It is the shared indicator with the moon's own table of symbols and idle states.
class Gen10FreeSpinSymbolIndicator : public WildOverlayTransformFreeSpinSymbolIndicator {
public:
    static void describe(Description<Gen10FreeSpinSymbolIndicator>& type);

    Gen10FreeSpinSymbolIndicator();

    /// The picture number of a symbol, or -1.
    int symbolNumberOf(const std::string& symbolName) const;

    using WildOverlayTransformFreeSpinSymbolIndicator::playSymbolAnimation;
    void playSymbolAnimation(const std::string& symbolName);

    static constexpr const char* M1_IDLE_STATE = "GEN10 M1 idle";
    static constexpr const char* SYMBOL_IDLE_STATE = "GEN10 symbol idle";

private:
    List<std::string> symbolTable;
};

} // namespace casino
