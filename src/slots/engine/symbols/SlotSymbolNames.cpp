// What a symbol's name says of it.

#include "platform/base/Strings.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolName.h"

namespace casino {

// Answers questions about a symbol from its name alone, which SymbolName takes apart into stem,
// size, row, column and subsymbol. The short name is the stem, then a colon and the subsymbol's
// own short name, found by recursion, so tests made on it also see what is nested inside. The base
// name is stricter: the stem alone, without markers. Methods that take no name parse the symbol's
// current one at each call, so they follow a change of name.
std::string SlotSymbol::getShortNameFromName(Name name)
{
    const SymbolName parts(name);
    return parts.subsymbol.empty() ? parts.stem : parts.stem + ":" + getShortNameFromName(parts.subsymbol);
}

Vec2 SlotSymbol::getWidthAndHeightOfSymbolFromName(Name name)
{
    const SymbolName parts(name);
    // An empty name has no size at all, rather than 1 by 1.
    return name.empty() ? Vec2::zero() : Vec2{static_cast<float>(parts.width), static_cast<float>(parts.height)};
}

std::string SlotSymbol::constructNameFromDimensions(Name name, int width, int height, int row, int column)
{
    // Both must be 1 or less to leave the name as it is; a width of 1 with a height of 3 still
    // gets a size, row and column.
    if (width <= 1 && height <= 1)
        return name;

    SymbolName parts = SymbolName(name).partAt(row, column);
    parts.width = width;
    parts.height = height;
    return parts.text();
}

std::string SlotSymbol::getReplacedName(Name name, const ReplacementMap& normal, const ReplacementMap& mega)
{
    if (normal.empty() && mega.empty())
        return name;

    const SymbolName parts(name);
    const std::string* replacement = (parts.isLarge() ? mega : normal).find(parts.stem);
    // The map for the symbol's own kind wins, and the other is only a fallback. With no entry in
    // either, the name comes back unchanged.
    if (!replacement)
        replacement = (parts.isLarge() ? normal : mega).find(parts.stem);
    return replacement ? parts.withStem(*replacement).text() : name;
}

std::string SlotSymbol::getServerNameFromName(Name name)
{
    return SymbolName::withoutMarkers(name);
}

std::string SlotSymbol::getShortServerNameFromName(Name name)
{
    return getShortNameFromName(getServerNameFromName(name));
}

std::string SlotSymbol::getBaseNameFromName(Name name)
{
    return SymbolName::withoutMarkers(SymbolName(name).stem);
}

std::string SlotSymbol::getNameWithoutSubsymbolFromName(Name name)
{
    // Without a colon find() returns npos, and substr() then gives the whole name. Size and
    // markers stay.
    return name.substr(0, name.find(':'));
}

bool SlotSymbol::isBonusSymbolFromName(Name name)
{
    // Matches anywhere in the short name, so a symbol whose subsymbol contains these letters
    // counts too.
    return containsText(getShortNameFromName(name), "BN");
}

bool SlotSymbol::isWildSymbolFromName(Name name)
{
    return containsText(getShortNameFromName(name), "W");
}

bool SlotSymbol::isScatterSymbolFromName(Name name)
{
    return containsText(getShortNameFromName(name), "SC");
}

bool SlotSymbol::isJackpotSymbolFromName(Name name)
{
    return containsText(getShortNameFromName(name), "JP");
}

bool SlotSymbol::isBlankSymbolFromName(Name name)
{
    // An exact match on the base name: a subsymbol or marker makes no difference.
    return getBaseNameFromName(name) == "BL";
}

bool SlotSymbol::isMajorFromName(Name name)
{
    return containsText(getShortNameFromName(name), "M");
}

bool SlotSymbol::isMinorFromName(Name name)
{
    // Whatever is not major is minor, a plain "BL" included.
    return !isMajorFromName(name);
}

bool SlotSymbol::isFlattenedSymbolFromName(Name name)
{
    return containsText(name, SymbolName::FLATTENED_MARKER);
}

bool SlotSymbol::isLargeSymbolPartFromName(Name name)
{
    return SymbolName(name).isLarge();
}

std::string SlotSymbol::subsymbolName() const
{
    return SymbolName(name).subsymbol;
}

bool SlotSymbol::isOutcomeSymbol() const
{
    return containsText(name, SymbolName::OUTCOME_MARKER);
}

int SlotSymbol::getRow() const
{
    return SymbolName(name).row;
}

int SlotSymbol::getColumn() const
{
    return SymbolName(name).column;
}

bool SlotSymbol::isTop() const
{
    return getRow() == 1;
}

bool SlotSymbol::isBottom() const
{
    // Rows count from 1, so the last row of a symbol 3 high is row 3.
    return getRow() == SymbolName(name).height;
}

bool SlotSymbol::isTallSymbolPart() const
{
    // Large but one column wide: 1 by 3 is tall, while 2 by 2 is mega.
    return isLargeSymbolPartFromName(name) && !isMegaSymbolPart();
}

bool SlotSymbol::isMegaSymbolPart() const
{
    return SymbolName(name).width > 1;
}

} // namespace casino
