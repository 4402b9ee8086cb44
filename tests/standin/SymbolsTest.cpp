#include "standin/slots/Symbols.h"

#include <gtest/gtest.h>

namespace standin {

namespace {

struct SpanCase {
    std::string name;
    std::string stem;
    int height;
    int row;
    int width;
    int column;
};

} // namespace

TEST(SymbolsTest, ReadsWhereACellLiesInALargeSymbolFromItsName)
{
    const List<SpanCase> cases = {
        {"WD-4B-3C", "WD", 4, 2, 3, 3},
        {"BN-4A-3A", "BN", 4, 1, 3, 1},
        {"M1-3B-1A", "M1", 3, 2, 1, 1},
        {"M1-12L-10Z", "M1", 12, 12, 10, 26},
        // The stem is everything before the size, hyphens and all, and may be empty.
        {"BIG-WILD-2A-2B", "BIG-WILD", 2, 1, 2, 2},
        {"X-1A-1A-2B-3C", "X-1A-1A", 2, 2, 3, 3},
        {"-4B-3C", "", 4, 2, 3, 3},
        // Anything else is a plain one-cell symbol named in full.
        {"M1", "M1", 1, 1, 1, 1},
        {"", "", 1, 1, 1, 1},
        {"W3", "W3", 1, 1, 1, 1},
        {"M1-3B", "M1-3B", 1, 1, 1, 1},
        {"WD-4b-3C", "WD-4b-3C", 1, 1, 1, 1},
        {"WD-4B-3c", "WD-4B-3c", 1, 1, 1, 1},
        {"WD-B-3C", "WD-B-3C", 1, 1, 1, 1},
        {"WD-4B-C", "WD-4B-C", 1, 1, 1, 1},
        {"WD-4BB-3C", "WD-4BB-3C", 1, 1, 1, 1},
        {"WD-4B3C", "WD-4B3C", 1, 1, 1, 1},
        {"WD-4B-3C-", "WD-4B-3C-", 1, 1, 1, 1},
        {"WD-4B-3CD", "WD-4B-3CD", 1, 1, 1, 1},
        {"WD4B-3C", "WD4B-3C", 1, 1, 1, 1},
        {"4B-3C", "4B-3C", 1, 1, 1, 1},
        {"WD--4B-3C", "WD-", 4, 2, 3, 3},
        {"WD-+4B-3C", "WD-+4B-3C", 1, 1, 1, 1},
        // Too large a size to be a real one is still no size at all when the rest does not fit.
        {"WD-99999999999999B", "WD-99999999999999B", 1, 1, 1, 1},
    };
    for (const SpanCase& expected : cases) {
        SCOPED_TRACE(expected.name);
        const Span span = Span::of(expected.name);
        EXPECT_EQ(span.stem, expected.stem);
        EXPECT_EQ(span.height, expected.height);
        EXPECT_EQ(span.row, expected.row);
        EXPECT_EQ(span.width, expected.width);
        EXPECT_EQ(span.column, expected.column);
    }
}

TEST(SymbolsTest, NamesEachPartOfALargeSymbolSoThatItReadsBack)
{
    const Span derrick = Span::of("BN-4A-3A");
    for (int row = 1; row <= derrick.height; ++row) {
        for (int column = 1; column <= derrick.width; ++column) {
            const Span part = Span::of(derrick.partName(row, column));
            EXPECT_EQ(part.stem, "BN");
            EXPECT_EQ(part.row, row);
            EXPECT_EQ(part.column, column);
            EXPECT_EQ(part.height, 4);
            EXPECT_EQ(part.width, 3);
        }
    }
}

} // namespace standin
