/*
 * Declares the expanding symbol that swaps between finished objects instead of resizing its parts,
 * so a new size needs only a new entry in symbolData.
 */
#pragma once

#include "platform/base/OrderedMap.h"
#include "slots/engine/expanding/ExpandingReelSymbolBase.h"

namespace casino {

/// An expanding symbol with one finished object for each size.
class PreBuiltExpandingReelSymbol : public ExpandingReelSymbolBase {
public:
    struct SupportedSizesData {
        static void describe(Description<SupportedSizesData>& type);

        int cellsWide = 0;
        int cellsHigh = 0;
        Ref<SceneObject> symbolObject;
    };

    static void describe(Description<PreBuiltExpandingReelSymbol>& type);

    void init() override;
    void setSize(const Ref<ReelGame>& reelGame, int cellsWide, int cellsHigh) override;
    List<SupportedSize> getSupportedSizeList() const override;
    void setSymbolAlpha(float alpha) override;

    List<Shared<SupportedSizesData>> symbolData;

protected:
    void onDisable() override;

private:
    // Filled once in init() from symbolData, so entries added later are not found by setSize().
    OrderedMap<std::string, Shared<SupportedSizesData>> symbolDataLookup;
    // Null until a size is found.
    Ref<SceneObject> currentSizeObj;
};

} // namespace casino
