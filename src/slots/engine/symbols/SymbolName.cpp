/*
 * Takes a symbol's name apart and puts it together again. The constructor strips the optional
 * parts from the outside in until the stem is left, and text() adds them back in reverse. The
 * methods that change a part return a changed copy, so the name they are called on stays as it
 * was.
 */
#include "slots/engine/symbols/SymbolName.h"

#include "platform/base/Strings.h"

namespace casino {

namespace {

constexpr std::string_view REPLACED_PREFIX = "R-";
constexpr std::string_view TRIGGER_POSTFIX = "-TW";
constexpr std::size_t EXTENT_LENGTH = 3;

/// Takes one extent such as "-3B" off the end of the text.
bool takeExtent(std::string_view& text, int& cells, int& part)
{
    // An extent has to leave at least one character, so the stem can't be used up by it.
    if (text.size() <= EXTENT_LENGTH)
        return false;
    const std::string_view extent = text.substr(text.size() - EXTENT_LENGTH);
    if (extent[0] != '-' || extent[1] < '1' || extent[1] > '9' || extent[2] < 'A' || extent[2] > 'Z')
        return false;
    // A part beyond the extent is no size: a doubled cell's "-2X" is only a mark.
    if (extent[2] - 'A' + 1 > extent[1] - '0')
        return false;

    cells = extent[1] - '0';
    part = extent[2] - 'A' + 1;
    text.remove_suffix(EXTENT_LENGTH);
    return true;
}

// The reverse of takeExtent(): 3 cells and part 2 give "-3B". Cells must be 1 to 9 to be read
// back, as only one digit is parsed there.
std::string extentText(int cells, int part)
{
    return "-" + std::to_string(cells) + static_cast<char>('A' + part - 1);
}

} // namespace

SymbolName::SymbolName(std::string_view name)
{
    if (const std::size_t colon = name.find(':'); colon != std::string_view::npos) {
        subsymbol = name.substr(colon + 1);
        name = name.substr(0, colon);
    }

    hasReplacedPrefix = name.starts_with(REPLACED_PREFIX);
    if (hasReplacedPrefix)
        name.remove_prefix(REPLACED_PREFIX.size());
    // This has to go before the sizes are read, because it stands after them: in "WD-4B-3A-TW" the
    // last three characters are no extent.
    hasTriggerPostfix = name.ends_with(TRIGGER_POSTFIX);
    if (hasTriggerPostfix)
        name.remove_suffix(TRIGGER_POSTFIX.size());

    // Read from the end, the first of two extents turns out to be the width.
    if (takeExtent(name, height, row) && takeExtent(name, width, column)) {
        // "WD-4B-3A" first gives height 3, row 1, then width 4, column 2; the swap makes it height
        // 4, row 2, width 3, column 1. A lone extent needs no swap, as it is the height.
        std::swap(height, width);
        std::swap(row, column);
    }
    stem = name;
}

std::string SymbolName::withoutMarkers(std::string_view name)
{
    std::string text(name);
    // Each marker starts with an underscore, so a name without one has nothing to remove.
    if (text.find('_') == std::string::npos)
        return text;
    for (const char* marker : {OUTCOME_MARKER, FLATTENED_MARKER, NO_ANIMATOR_MARKER, WILD_MARKER, ACQUIRED_MARKER})
        text = platform::replaceAll(text, marker, "");
    return text;
}

std::string SymbolName::text() const
{
    std::string name = sizedStem();
    if (hasReplacedPrefix)
        name.insert(0, REPLACED_PREFIX);
    if (hasTriggerPostfix)
        name += TRIGGER_POSTFIX;
    return subsymbol.empty() ? name : name + ":" + subsymbol;
}

std::string SymbolName::sizedStem() const
{
    if (!isLarge())
        return stem;
    // The height is written even when it is 1, since a lone extent would be read back as the
    // height: one high and three wide gives "-1A-3A".
    return stem + extentText(height, row) + (width > 1 ? extentText(width, column) : "");
}

SymbolName SymbolName::withStem(std::string newStem) const
{
    SymbolName changed = *this;
    changed.stem = std::move(newStem);
    return changed;
}

SymbolName SymbolName::withMarker(std::string_view marker) const
{
    return withStem(withoutMarkers(stem).append(marker));
}

// The size stays, and the part is not checked against it. Both count from 1.
SymbolName SymbolName::partAt(int partRow, int partColumn) const
{
    SymbolName part = *this;
    part.row = partRow;
    part.column = partColumn;
    return part;
}

SymbolName SymbolName::asSingleCell() const
{
    SymbolName single = partAt(1, 1);
    single.height = 1;
    single.width = 1;
    return single;
}

} // namespace casino
