/*
 * Turns symbol names into the records that the strips and the win search work with. A name is
 * parsed from its end for a size and place, and its base name looks up the wild matches and
 * multiplier in the global table. Each record is built on the first request for its name and kept
 * in a map, whose entries stay put as it grows, so the pointers handed out remain valid.
 */
#include "standin/slots/Symbols.h"

#include "standin/core/Content.h"

#include <algorithm>
#include <optional>

namespace standin {

namespace {

// One for each bit of the 32-bit pay mask, so that the shift by rank stays in range.
constexpr int mostPayingSymbols = 32;

/// Where one "-<count><letter>" of a size lies in a name: "-4B" is four long, and this cell is the second of them.
struct SizePart {
    int count(const std::string& name) const { return std::stoi(name.substr(hyphen + 1, letter - hyphen - 1)); }
    int place(const std::string& name) const { return name[letter] - 'A' + 1; }

    size_t hyphen;
    size_t letter;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<SizePart> sizePartEndingAt(const std::string& name, size_t end)
{
    if (end == 0 || name[end - 1] < 'A' || name[end - 1] > 'Z')
        return std::nullopt;
    const size_t letter = end - 1;
    size_t digits = letter;
    while (digits > 0 && isDigit(name[digits - 1]))
        --digits;
    // Without a digit there is no count to read, and digits at the very start leave no room for
    // the hyphen.
    if (digits == letter || digits == 0 || name[digits - 1] != '-')
        return std::nullopt;
    return SizePart{.hyphen = digits - 1, .letter = letter};
}

} // namespace

Span Span::of(const std::string& name)
{
    // Read from the end, since the stem may hold hyphens of its own.
    const std::optional<SizePart> across = sizePartEndingAt(name, name.size());
    // The second size part must end where the first begins. "WD-4B-3C" gives 3C, then 4B, and
    // leaves "WD"; "M1-3B" has only one part, so it stays a single cell with its whole name as
    // stem.
    const std::optional<SizePart> down = across ? sizePartEndingAt(name, across->hyphen) : std::nullopt;
    if (!down)
        return {.stem = name};
    return {.stem = name.substr(0, down->hyphen),
        .height = down->count(name),
        .row = down->place(name),
        .width = across->count(name),
        .column = across->place(name)};
}

std::string Span::partName(int partRow, int partColumn) const
{
    return stem + "-" + std::to_string(height) + static_cast<char>('A' + partRow - 1) + "-" + std::to_string(width)
        + static_cast<char>('A' + partColumn - 1);
}

Symbols::Symbols(const Content& content, List<std::string> payingNames)
    : paying(std::move(payingNames))
    , content(content)
{
    if (paying.empty() || paying.count() > mostPayingSymbols)
        throw Fault("A machine needs from 1 to 32 paying symbols");
}

const Symbol* Symbols::named(const std::string& name)
{
    const auto [entry, isNew] = known.try_emplace(name);
    Symbol& symbol = entry->second;
    if (!isNew)
        return &symbol;

    symbol.name = name;
    symbol.baseName = name.substr(0, name.find('-'));
    symbol.span = Span::of(name);
    const DataNode& rules = content.globalItem("slots_symbols", symbol.baseName);
    const List<DataNode>& matches = rules["wild_matches"].items();
    symbol.multiplier = rules["multiplier"].asInt(1);
    // Bit 0 is the best paying symbol. A wild that matches ranks 0 and 2 gets the mask 5.
    for (int rank = 0; rank < paying.count(); ++rank) {
        if (paying[rank] == symbol.baseName || matches.contains(DataNode("*"))
            || matches.contains(DataNode(paying[rank])))
            symbol.payMask |= 1u << rank;
    }
    return &symbol;
}

// Anything but digits after the W gives 1, as in "WD" or "W3-2A", and so does "W0", so a product
// is never wiped out.
int64_t multiplierInName(const std::string& name)
{
    if (name.size() < 2 || name[0] != 'W')
        return 1;
    int64_t number = 0;
    for (const char digit : name.substr(1)) {
        if (digit < '0' || digit > '9')
            return 1;
        number = number * 10 + (digit - '0');
    }
    return std::max<int64_t>(number, 1);
}

} // namespace standin
