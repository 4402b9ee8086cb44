// Symbols that cover more than one cell.

#include "platform/base/Format.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/engine/symbols/SymbolName.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotModule.h"

namespace casino {

namespace {

/// Whether a cell holds the given part, in whichever look.
bool holdsPart(const Shared<SlotSymbol>& cell, const SymbolName& part)
{
    // The cell is read through its server name and the part loses its markers, so a difference in
    // look does not spoil the match. A null cell holds nothing.
    return cell && SymbolName(cell->serverName()).sizedStem() == SymbolName::withoutMarkers(part.sizedStem());
}

} // namespace

bool SlotSymbol::isInItsSlot() const
{
    // An index alone proves nothing: the slot must exist and must hold this very symbol.
    return reel && reel->symbolList.hasIndex(index) && reel->symbolList[index] == this;
}

Shared<SlotSymbol> SlotSymbol::neighbour(int reelsRight, int rowsDown) const
{
    // Answered before the slot check, so a symbol that is on no reel still finds itself.
    if (reelsRight == 0 && rowsDown == 0)
        return const_cast<SlotSymbol*>(this);
    if (!isInItsSlot())
        return nullptr;

    // The first value is one less than a reelID: from reel 2, one step right gives 2 - 1 + 1 = 2,
    // which stands for reel 3.
    const StopInfo cell{reel->reelID - 1 + reelsRight, reel->position(), reel->layer};
    const Shared<SlotReel> other = reelsRight == 0 ? Shared<SlotReel>(reel) : reelGame->engine->findReelAt(cell);
    if (!other)
        return nullptr;

    // Reels of different heights share their bottom row.
    const auto bottomSlotOf = [](const SlotReel& of) {
        return of.symbolList.count() - 1 - of.numberOfBottomBufferSymbols;
    };
    // Rows are matched by their distance from the bottom. With bottom slot 3 here and 5 on the
    // other reel, index 2 and no rows down give 2 + 0 + 5 - 3 = 4, one above the bottom on both.
    const int slot = index + rowsDown + bottomSlotOf(*other) - bottomSlotOf(*reel);
    return other->symbolList.hasIndex(slot) ? other->symbolList[slot] : nullptr;
}

Shared<SlotSymbol> SlotSymbol::getAnimatorSymbol() const
{
    const SymbolName part(name);
    // Rows and columns count from 1, so the part at column 2, row 3 looks one reel left and two
    // rows up.
    const Shared<SlotSymbol> corner = neighbour(1 - part.column, 1 - part.row);
    return holdsPart(corner, part.partAt(1, 1)) ? corner : nullptr;
}

// Goes column by column, top to bottom, and leaves out cells that are missing or hold something
// else, so the list can be shorter than width times height.
List<Shared<SlotSymbol>> SlotSymbol::partsOnReels() const
{
    const SymbolName part(name);
    List<Shared<SlotSymbol>> parts;
    for (int column = 1; column <= part.width; ++column) {
        for (int row = 1; row <= part.height; ++row) {
            const Shared<SlotSymbol> cell = neighbour(column - part.column, row - part.row);
            if (holdsPart(cell, part.partAt(row, column)))
                parts.push_back(cell);
        }
    }
    return parts;
}

Vec3 SlotSymbol::getSymbolPositionId() const
{
    if (!reel) {
        logError("Something went wrong inside of getSymbolPositionID, aborting with a -1 Vector. This might be a "
                 "broken mega symbol");
        return {-1, -1, -1};
    }
    const Shared<SlotSymbol> corner = getAnimatorSymbol();
    // Without a matching corner the symbol reports its own place.
    const SlotSymbol& owner = corner ? *corner : *this;
    return {
        static_cast<float>(owner.reel->reelID), static_cast<float>(owner.reel->layer), static_cast<float>(owner.index)};
}

bool SlotSymbol::isWhollyOnScreen() const
{
    const Shared<SlotSymbol> corner = getAnimatorSymbol();
    if (!corner || !corner->reel)
        return false;
    const int row = corner->reel->visibleSymbols.indexOf(corner);
    // With 3 visible rows and a height of 2, a corner in row 1 fits (1 + 2 = 3) and one in row 2
    // does not. A corner outside the visible rows fails the first test.
    return row >= 0 && row + SymbolName(name).height <= corner->reel->visibleSymbols.count();
}

bool SlotSymbol::canBeSplit() const
{
    return isLargeSymbolPartFromName(name) && hasAnimator() && info()->isSymbolSplitable;
}

bool SlotSymbol::needsToRepeatAnimationCall() const
{
    return canBeSplit() && !isWhollyOnScreen() && hasTemplateFor(getBaseNameFromName(name));
}

void SlotSymbol::splitSymbol()
{
    const Shared<SlotSymbol> corner = getAnimatorSymbol();
    if (!isLargeSymbolPartFromName(name)) {
        logWarning(formatText("Trying to split {0} symbol that is already 1x1.", name));
    } else if (!hasAnimator()) {
        logWarning(formatText("Trying to split {0} symbol but the animator is null!", name));
    } else if (!info()->isSymbolSplitable) {
        logWarning(formatText("Trying to split {0} symbol but the flag isSymbolSplitable is false!", name));
    } else if (!corner || !corner->isInItsSlot()) {
        logWarning(formatText(
            "Trying to split {0} symbol that isn't on a visibleReel. CurrentReel is: {1} -- length of thing: {2}", name,
            reel ? reel->reelID : -1, reelGame->engine->getReelArray().count()));
    } else {
        // A missing cell at the right end of the top row only earns a warning: the split goes on
        // with the parts that partsOnReels() finds.
        if (!corner->neighbour(SymbolName(name).width - 1, 0))
            logWarning(name + " is trying to be split up but doesn't fit on all the reels.");
        splitIntoCells();
    }
}

void SlotSymbol::splitIntoCells()
{
    // Copied because the loop also renames this symbol's own cell.
    const std::string oldName = name;
    const List<Shared<SlotSymbol>> parts = partsOnReels();
    for (const auto& part : parts) {
        part->showAs(SymbolName(part->name).withMarker("").asSingleCell().text());
        part->debug = "Split " + oldName;
    }

    // A second pass, so that modules first run when all the parts have been changed.
    for (const auto& part : parts) {
        for (const auto& module : reelGame->modulesThat(&SlotModule::needsToExecuteAfterSymbolSplit))
            module->executeAfterSymbolSplit(part);
    }
}

void SlotSymbol::breakApart(bool canRandomSplit)
{
    if (!isInItsSlot() || !isLargeSymbolPartFromName(name)
        || !(canRandomSplit || hasTemplateFor(getBaseNameFromName(name))))
        return;
    // The parts are gathered before the first one changes, since the search depends on this
    // symbol's name.
    for (const auto& part : partsOnReels())
        part->showAs(part->reel->getSingleCellName(part->name));
}

void SlotSymbol::coverCellsWith(Name newName, bool canRandomSplit)
{
    const SymbolName old(name);
    SymbolName next(newName);
    // Both names get the same stem here, so only the rest of the sized stem is compared.
    const bool isSameShape = old.withStem({}).sizedStem() == next.withStem({}).sizedStem();
    // Must come before showAs(), because the old parts are found through the old name. A symbol of
    // the same shape is simply overwritten cell by cell.
    if (!isSameShape)
        breakApart(canRandomSplit);

    showAs(newName);
    debugName = newName;
    // Only the top left part spreads over the other cells; any other part changes itself alone.
    if (!next.isTopLeft())
        return;

    // The corner already shows the full new name, and the remaining cells go without its
    // subsymbol.
    next.subsymbol.clear();
    for (int column = 1; column <= next.width; ++column) {
        for (int row = 1; row <= next.height; ++row) {
            const Shared<SlotSymbol> cell = neighbour(column - 1, row - 1);
            const SymbolName part = next.partAt(row, column);
            if (!cell || cell == this)
                continue;
            // The cell may be part of another large symbol, whose other parts would otherwise stay
            // behind incomplete.
            if (!isSameShape && !holdsPart(cell, part))
                cell->breakApart(canRandomSplit);
            cell->showAs(part.text());
            cell->debugName = cell->name;
        }
    }
}

bool SlotSymbol::switchToVariant(const char* marker)
{
    const SymbolName own(name);
    const SymbolName variant = own.withMarker(marker);
    // An unchanged stem means the variant is already showing. In both cases of failure no part has
    // been touched.
    if (variant.stem == own.stem || !hasTemplateFor(variant.text()))
        return false;

    for (const auto& part : partsOnReels())
        part->showAs(SymbolName(part->name).withMarker(marker).text());
    return true;
}

} // namespace casino
