/*
 * Pins down how the readers treat missing keys, none values and values of the wrong type, and how
 * nested data is printed. Get readers and Opt readers share the conversions but differ in what
 * they return on failure and in whether they log it. The tests take turns calling a reader and
 * warnings(), which returns the log and empties it, so the order of these calls matters.
 */
#include "economy/core/DictionaryUtils.h"
#include "tests/economy/EconomyTest.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace economy {
namespace {

using platform::Value;
using testing::HasSubstr;
using testing::IsEmpty;

class DictionaryUtilsTest : public EconomyTest {
public:
    // One entry for each awkward kind of value. 1 << 40 fits a 64-bit integer but not a 32-bit
    // one, and "TRUE" and "yes" are texts, not bools.
    JsonMap map = newJsonMap({{"none", nullptr}, {"half", 2.5}, {"odd half", 3.5}, {"padded", " 42 "},
        {"huge", int64_t(1) << 40}, {"TRUE", "TRUE"}, {"yes", "yes"}, {"one", 1}, {"text", "abc"},
        {"map", newJsonMap({{"c", nullptr}})}, {"list", newJsonList({1, "x"})}});
};

// A missing key gives -1 and a warning, while a none value gives 0 in silence; OptInt returns its
// fallback for both. Halves round to the even neighbour, 2.5 to 2 and 3.5 to 4, and text is
// trimmed before it is parsed.
TEST_F(DictionaryUtilsTest, IntegerReadersTellAMissingKeyFromANoneValue)
{
    struct Case {
        const char* key;
        int64_t getInt;
        int64_t optInt;
        int64_t getLong;
        const char* warning;
    };
    for (const Case& expected : {
             Case{"missing", -1, 7, -1, "Attempted to get int missing but did not find key"},
             Case{"none", 0, 7, 0, ""},
             Case{"half", 2, 2, 2, ""},
             Case{"odd half", 4, 4, 4, ""},
             Case{"padded", 42, 42, 42, ""},
             Case{"one", 1, 1, 1, ""},
             Case{"huge", -1, 7, int64_t(1) << 40, "Attempted to get int but found unparseable "},
             Case{"text", -1, 7, -1, "Attempted to get int but found unparseable "},
         }) {
        SCOPED_TRACE(expected.key);
        EXPECT_EQ(DictionaryUtils::GetInt(map, expected.key), expected.getInt);
        // Read straight after GetInt, so that the text holds nothing from the other two readers.
        const std::string logged = warnings();
        if (*expected.warning)
            EXPECT_THAT(logged, HasSubstr(expected.warning));
        else
            EXPECT_THAT(logged, IsEmpty());
        EXPECT_EQ(DictionaryUtils::OptInt(map, expected.key, 7), expected.optInt);
        EXPECT_EQ(DictionaryUtils::GetLong(map, expected.key), expected.getLong);
        // Throws away what GetLong logged, or it would be taken for the next case's warning.
        warnings();
    }
    EXPECT_EQ(DictionaryUtils::OptInt(nullptr, "one", 7), 7);
}

TEST_F(DictionaryUtilsTest, DoublesAndDecimalsGiveMinusOneForNoneAndMissingAlike)
{
    EXPECT_EQ(DictionaryUtils::GetDouble(map, "none"), -1);
    EXPECT_EQ(DictionaryUtils::GetDouble(map, "missing"), -1);
    EXPECT_EQ(DictionaryUtils::GetDecimal(map, "none"), sdk::Decimal(-1));
    EXPECT_EQ(DictionaryUtils::GetDecimal(map, "half").ToString(), "2.5");
    // Clears the warnings of the calls above, so the next check sees only its own.
    warnings();
    EXPECT_EQ(DictionaryUtils::GetDecimal(map, "text"), sdk::Decimal(-1));
    EXPECT_THAT(warnings(), HasSubstr("Attempted to get decunak but found unparseable "));
    // The Opt reader returns its fallback for unreadable text without logging.
    EXPECT_EQ(DictionaryUtils::OptDouble(map, "text", 9), 9);
    EXPECT_THAT(warnings(), IsEmpty());
}

TEST_F(DictionaryUtilsTest, BoolsAndStrings)
{
    EXPECT_TRUE(DictionaryUtils::GetBool(map, "TRUE"));
    // Text that isn't a bool is false without a warning, but a number is false with one. OptBool
    // gives its fallback for the number.
    EXPECT_FALSE(DictionaryUtils::GetBool(map, "yes"));
    EXPECT_THAT(warnings(), IsEmpty());
    EXPECT_FALSE(DictionaryUtils::GetBool(map, "one"));
    EXPECT_THAT(warnings(), HasSubstr("Attempted to get bool one but found Int64"));
    EXPECT_TRUE(DictionaryUtils::OptBool(map, "one", true));

    // A none value is a present answer, so OptString returns no text and not the fallback. The
    // fallback is for a missing key or a value of another type.
    EXPECT_EQ(DictionaryUtils::OptString(map, "none", "fallback"), std::nullopt);
    EXPECT_EQ(DictionaryUtils::OptString(map, "missing", "fallback"), "fallback");
    EXPECT_EQ(DictionaryUtils::OptString(map, "one", "fallback"), "fallback");
    EXPECT_EQ(DictionaryUtils::GetString(map, "none"), std::nullopt);
    EXPECT_THAT(warnings(), IsEmpty());
    EXPECT_EQ(DictionaryUtils::GetString(map, "one"), std::nullopt);
    EXPECT_THAT(warnings(), HasSubstr("Attempted to get string one but found Int64"));
    EXPECT_EQ(DictionaryUtils::GetString(nullptr, "one"), std::nullopt);
}

// The readers hand out the stored map or list itself, not a copy, so changing the result changes
// the source. A wrong type or a null source gives null in silence.
TEST_F(DictionaryUtilsTest, NestedValuesAreTheSameInstances)
{
    EXPECT_EQ(DictionaryUtils::GetDictionary(map, "map"), map->at("map").as<JsonMap>());
    EXPECT_EQ(DictionaryUtils::GetList(map, "list"), map->at("list").as<JsonList>());
    EXPECT_EQ(DictionaryUtils::GetDictionary(map, "list"), nullptr);
    EXPECT_EQ(DictionaryUtils::GetList(nullptr, "list"), nullptr);
    EXPECT_THAT(warnings(), IsEmpty());
}

TEST_F(DictionaryUtilsTest, LongListsConvertWhatTheyCanAndZeroTheRest)
{
    JsonMap lists = newJsonMap({{"mixed", newJsonList({nullptr, 3, 1.5, " 8 "})},
        {"typed", std::make_shared<platform::List<int64_t>>(platform::List<int64_t>{4, 5})},
        {"texts", newJsonList({"a", 2, nullptr})}, {"none", nullptr}, {"word", "w"}});
    // None becomes 0 in silence and " 8 " is trimmed and parsed. 1.5 becomes 0 with a warning,
    // although GetLong rounds such a value.
    EXPECT_EQ(*DictionaryUtils::GetLongList(lists, "mixed"), (platform::List<int64_t>{0, 3, 0, 8}));
    // Only the double does not convert, and its one warning names its type.
    const std::string logged = warnings();
    EXPECT_THAT(logged, HasSubstr("Attempted to get long for list but found unparseable Double"));
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1);
    // A list that already holds longs is returned as it is, not copied.
    EXPECT_EQ(DictionaryUtils::GetLongList(lists, "typed"), lists->at("typed").as<LongList>());
    // The number turns into text and the none is left out, so the result can be shorter than the
    // source.
    EXPECT_EQ(*DictionaryUtils::GetStringList(lists, "texts"), (platform::List<std::string>{"a", "2"}));
    EXPECT_EQ(DictionaryUtils::GetLongList(lists, "missing"), nullptr);
    // A missing list is silent, while a value that is no list, such as "w", gives null with a
    // warning.
    EXPECT_THAT(warnings(), IsEmpty());
    EXPECT_EQ(DictionaryUtils::GetLongList(lists, "none"), nullptr);
    EXPECT_EQ(DictionaryUtils::GetStringList(lists, "word"), nullptr);
    EXPECT_THAT(warnings(), HasSubstr("Attempted to get string list but found String"));
}

// A map entry prints as [key = value] and a list element as [value], with nested content placed
// inside the brackets. An empty map prints nothing at all.
TEST_F(DictionaryUtilsTest, PrintsEntriesInTheirOrder)
{
    EXPECT_EQ(DictionaryUtils::Print(
                  newJsonMap({{"a", 1}, {"b", newJsonMap({{"c", nullptr}})}, {"d", newJsonList({1, "x"})}})),
        "[a = 1][b = [c = NULL]][d = [1][x]]");
    EXPECT_EQ(DictionaryUtils::Print(newJsonMap()), "");
    EXPECT_EQ(DictionaryUtils::Print(newJsonList({nullptr, true})), "[NULL][True]");
}

} // namespace
} // namespace economy
