/*
 * Shows an expanding symbol by switching on the one object that was built for the size asked for.
 * init() fills the lookup that setSize() searches, and setSize() remembers the chosen object, on
 * which the fades and the hiding then work. So setSize() has to succeed before the symbol fades
 * in.
 */
#include "slots/engine/expanding/PreBuiltExpandingReelSymbol.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/templates/Description.h"
#include "slots/games/ReelGame.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(PreBuiltExpandingReelSymbol, ExpandingReelSymbolBase);

void PreBuiltExpandingReelSymbol::SupportedSizesData::describe(Description<SupportedSizesData>& type)
{
    type.field("cellsWide", &SupportedSizesData::cellsWide)
        .field("cellsHigh", &SupportedSizesData::cellsHigh)
        .field("symbolObject", &SupportedSizesData::symbolObject);
}

void PreBuiltExpandingReelSymbol::describe(Description<PreBuiltExpandingReelSymbol>& type)
{
    type.field("symbolData", &PreBuiltExpandingReelSymbol::symbolData);
}

void PreBuiltExpandingReelSymbol::init()
{
    for (const auto& entry : symbolData)
        symbolDataLookup.set(sizeOf(entry->cellsWide, entry->cellsHigh).sizeKey, entry);
    ExpandingReelSymbolBase::init();
}

void PreBuiltExpandingReelSymbol::setSize(const Ref<ReelGame>& reelGame, int cellsWide, int cellsHigh)
{
    playExpandingSymbolSound(cellsWide, reelGame && reelGame->isFreeSpinGame());
    const auto entry = symbolDataLookup.valueOr(sizeOf(cellsWide, cellsHigh).sizeKey);
    // An unknown size leaves the former object in place, though its sound has already been played.
    if (!entry) {
        reportUnknownSize(cellsWide, cellsHigh);
        return;
    }

    // Off before on: if the same size is asked for twice, both calls meet the same object, and the
    // other order would leave it hidden.
    if (currentSizeObj)
        currentSizeObj->setActive(false);
    currentSizeObj = entry->symbolObject;
    currentSizeObj->setActive(true);
}

List<ExpandingReelSymbolBase::SupportedSize> PreBuiltExpandingReelSymbol::getSupportedSizeList() const
{
    List<SupportedSize> sizes;
    for (const auto& entry : symbolData)
        sizes.push_back(sizeOf(entry->cellsWide, entry->cellsHigh));
    return sizes;
}

void PreBuiltExpandingReelSymbol::setSymbolAlpha(float alpha)
{
    // The picture may be drawn by renderers or by widgets, and the whole of it fades.
    if (currentSizeObj) {
        CommonSceneObject::alphaSceneObject(currentSizeObj, alpha);
        // Both calls are needed, one for each way of drawing.
        WidgetExt::fadeSceneObject(currentSizeObj, alpha);
    } else
        logException(Fault("currentSizeObj was null for some reason!"));
}

void PreBuiltExpandingReelSymbol::onDisable()
{
    ExpandingReelSymbolBase::onDisable();
    // The object stays remembered but inactive, so setSize() has to run again before the next
    // showing.
    if (currentSizeObj)
        currentSizeObj->setActive(false);
}

} // namespace casino
