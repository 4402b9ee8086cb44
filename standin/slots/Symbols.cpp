#include "standin/slots/Symbols.h"

#include "standin/core/Content.h"

#include <algorithm>
#include <regex>

namespace standin {

namespace {

constexpr int mostPayingSymbols = 32;

} // namespace

Span Span::of(const std::string& name)
{
    // Most names have no size, and the pattern is slow.
    static const std::regex size(R"(^(.*)-(\d+)([A-Z])-(\d+)([A-Z])$)");
    std::smatch match;
    if (name.find('-') == std::string::npos || !std::regex_match(name, match, size))
        return {.stem = name};
    return {.stem = match[1],
        .height = std::stoi(match[2]),
        .row = match[3].str()[0] - 'A' + 1,
        .width = std::stoi(match[4]),
        .column = match[5].str()[0] - 'A' + 1};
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
    for (int rank = 0; rank < paying.count(); ++rank) {
        if (paying[rank] == symbol.baseName || matches.contains(DataNode("*"))
            || matches.contains(DataNode(paying[rank])))
            symbol.payMask |= 1u << rank;
    }
    return &symbol;
}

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
