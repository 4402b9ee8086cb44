#pragma once

#include "standin/core/Prelude.h"

#include <map>

namespace standin {

class Content;

/// Where a cell lies in a symbol that spans reels, as its name tells: "WD-4B-3C" is the second row and third column
/// of a wild four high and three wide. Any other symbol is one cell.
struct Span {
    static Span of(const std::string& name);

    std::string partName(int partRow, int partColumn) const;
    bool isWide() const { return width > 1; }

    std::string stem;
    int height = 1;
    int row = 1;
    int width = 1;
    int column = 1;
};

struct Symbol {
    bool paysAs(int rank) const { return payMask >> rank & 1; }
    /// Whether this is the symbol of that base name, or exactly that part of a large symbol.
    bool is(const std::string& baseOrPartName) const { return baseName == baseOrPartName || name == baseOrPartName; }

    /// As on a strip, such as "M1" or, for the middle of a tall one, "M1-3B".
    std::string name;
    /// The name up to its first hyphen.
    std::string baseName;
    /// One bit for each paying symbol that this one is or stands in for.
    uint32_t payMask = 0;
    int multiplier = 1;
    Span span;
};

/// A machine's symbols by name. Which of them are wild is in the global table that the client reads too.
class Symbols {
public:
    Symbols(const Content& content, List<std::string> paying);

    /// Any name will do. The symbol lives as long as the machine.
    const Symbol* named(const std::string& name);

    /// The paying symbols by rank, best first.
    const List<std::string> paying;

private:
    const Content& content;
    std::map<std::string, Symbol> known;
};

/// The number in a multiplier's name ("W3" is 3), or 1 for any other symbol.
int64_t multiplierInName(const std::string& name);

} // namespace standin
