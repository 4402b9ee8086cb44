/*
 * Pins down how JSON text is parsed, looked up, converted and written. Parsing never throws in
 * these tests: bad text is logged and leaves an invalid object, whose getters return the caller's
 * default. Reading converts leniently between numbers, text and truth values, with rules that
 * differ from getter to getter. LogRecorder catches the messages, and each take empties it for the
 * next check.
 */
#include "core/json/JSON.h"

#include "platform/base/Value.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>

using namespace casino;
using testing::HasSubstr;
using testing::StartsWith;
using Texts = List<std::string>;

namespace {

Shared<JSON> holding(const std::string& value)
{
    return JSON::parse("{\"v\": " + value + " }");
}

} // namespace

TEST(JSON, AnExactNameWinsOverAPath)
{
    // A name that contains dots is tried whole before it is read as a path, and it wins even when
    // its value is null: "n.x" gives the default, not the 5 of the nested x. Paths do not lead
    // through arrays, and hasKey looks only for whole names, so "a.c" is not found.
    const JSON json(R"({"a.b": 1, "a": {"b": 2, "c": {"d": 3}}, "list": [{"b": 4}], "n.x": null, "n": {"x": 5}})");
    EXPECT_EQ(json.getInt("a.b"), 1);
    EXPECT_EQ(json.getInt("a.c.d"), 3);
    EXPECT_EQ(json.getInt("list.b", -1), -1);
    EXPECT_EQ(json.getInt("n.x", -1), -1);
    EXPECT_TRUE(json.hasKey("n.x"));
    EXPECT_FALSE(json.hasKey("a.c"));
}

TEST(JSON, ConvertsNumbersAndTruthValues)
{
    // A default that no case holds, so getting it back means the conversion was refused.
    constexpr int none = -99;
    // The two integer getters differ. For 12.9 getInt cuts off to 12 and getLong rounds to 13,
    // while 2.5 gives 2 in both, as a half goes to the even number. Exponents are refused by
    // getInt but read by getLong. 9007199254740993 is one above 2 to the power of 53, so a detour
    // through a double would lose its last digit.
    const struct {
        const char* value;
        int asInt;
        int64_t asLong;
        std::optional<bool> asBool;
    } cases[] = {
        {"12.9", 12, 13, true},
        {"-3.7", -3, none, {}},
        {"2.5", 2, 2, true},
        {R"(" 7 ")", 7, 7, {}},
        {R"(".5")", none, 0, {}},
        {"1e3", none, 1000, true},
        {"2147483648", none, 2147483648, true},
        {"9007199254740993.0", none, 9007199254740993, true},
        {"0", 0, 0, false},
        {"false", none, none, false},
        {R"("True")", none, none, true},
        {R"("yes")", none, none, {}},
        {"[1]", none, none, {}},
    };
    for (const auto& [value, asInt, asLong, asBool] : cases) {
        SCOPED_TRACE(value);
        const Shared<JSON> json = holding(value);
        EXPECT_EQ(json->getInt("v", none), asInt);
        EXPECT_EQ(json->getLong("v", none), asLong);
        // Asked with both defaults: a real truth value gives the same answer twice, an unusable
        // one gives back whichever default was passed.
        EXPECT_EQ(json->getBool("v", true), asBool.value_or(true));
        EXPECT_EQ(json->getBool("v", false), asBool.value_or(false));
    }

    LogRecorder log;
    // The largest 64-bit value is about 9.2e18, so this one is logged and replaced by the default.
    EXPECT_EQ(holding("1e19")->getLong("v", none), none);
    EXPECT_THAT(log.take(), HasSubstr("too large"));
    EXPECT_EQ(holding(R"("1,000.5")")->getFloat("v"), 1000.5f);
}

TEST(JSON, ReadsTextAsItWasWritten)
{
    // The digits are kept as written, with their trailing zero, whereas truth values become
    // "True".
    EXPECT_EQ(holding("1.50")->getString("v"), "1.50");
    EXPECT_EQ(holding("true")->getString("v"), "True");
    EXPECT_EQ(holding(R"("\u00e9\n")")->getString("v"), "é\n");
    // The third argument answers for an empty text and the second for a missing key. The static
    // getter below returns the empty text itself.
    EXPECT_EQ(holding(R"("")")->getString("v", "missing", "empty"), "empty");
    EXPECT_EQ(holding("{}")->getString("v", "missing", "empty"), "missing");
    EXPECT_EQ(JSON::getStringStatic(holding(R"("")"), "v", "missing"), "");
}

TEST(JSON, ReadsCollections)
{
    const Shared<JSON> mixed = holding(R"([1, "x", true, null, {"a": 2}, 1.5])");
    // Entries that are not whole numbers become 0 instead of being dropped, so positions still
    // match the array. True counts as 1, and 1.5 gives 0, unlike getInt.
    EXPECT_EQ(mixed->getIntArray("v"), (List<int>{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(mixed->getStringArray("v"), (Texts{"1", "x", "True", "", "", "1.5"}));
    EXPECT_FALSE(mixed->getJsonArray("v")[0]);
    EXPECT_FALSE(mixed->getJsonArray("missing", true));

    // A nested object keeps its document alive.
    const Shared<JSON> nested = holding(R"([{"a": 2}])")->getJsonArray("v")[0];
    EXPECT_EQ(nested->getInt("a"), 2);

    // Keys are read as numbers: "x" is skipped, and "01" is the same key as "1", so its 8 replaces
    // the 7 while the key keeps its place.
    const Shared<JSON> table = holding(R"({" 2": 5, "x": 6, "1": 7, "01": 8})");
    EXPECT_EQ(table->getIntIntDict("v").keys(), (List<int>{2, 1}));
    EXPECT_EQ(table->getIntIntDict("v").at(1), 8);
    EXPECT_EQ(holding("[[1, 2], []]")->getIntListList("v"), (List<List<int>>{{1, 2}, {}}));
    // Nested lists are strict: a text inside one throws, where the flat list would give 0.
    EXPECT_THROW(holding(R"([[1, "x"]])")->getIntListList("v"), Fault);
}

TEST(JSON, LargeObjectsKeepTheirOrderAndRefuseRepeats)
{
    OrderedMap<int, int> squares;
    // Counting down makes the written order differ from the sorted one, so a reordered object
    // would not start with "100".
    for (int i = 100; i > 0; --i)
        squares[i] = i * i;
    const std::string text = JSON::createJsonString("", squares);

    const JSON json(text);
    EXPECT_EQ(json.getKeyList().front(), "100");
    for (const auto& [root, square] : squares)
        EXPECT_EQ(json.getInt(toText(root)), square);
    EXPECT_FALSE(json.hasKey("999"));
    // Puts a 7 in front of an object that already holds one. The repeat must be noticed in a large
    // object too.
    EXPECT_FALSE(JSON("{\"7\":0," + text.substr(1)).isValid());
}

TEST(JSON, BadTextIsLoggedAndGivesDefaults)
{
    const char* bad = "Bad JSON string in JSON constructor: ";
    // Three kinds of message: blank text, a well-formed value that is no object, and text that
    // cannot be parsed. The last case nests arrays 100,000 deep and must be refused like the
    // others instead of exhausting the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"   ", "Null or empty JSON sent. Stack: "},
        {"[1, 2]", "Invalid JSON: [1, 2]"},
        {"5", "Invalid JSON: 5"},
        {"not json", bad},
        {"<html>", bad},
        {"[1, 2", bad},
        {R"({"a": 1, "a": 2})", bad},
        {R"({"a": 1x})", bad},
        {R"({"a": nul})", bad},
        {R"({"a": [1,]})", bad},
        {R"({"a": {"b": 1})", bad},
        {"{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}", bad},
    };
    LogOutput::setTerminalLevel(LogLevel::Exception);
    LogRecorder log;
    for (const auto& [text, message] : cases) {
        const JSON json(text);
        EXPECT_FALSE(json.isValid());
        EXPECT_EQ(json.getInt("a", 7), 7);
        EXPECT_EQ(json.ToString(), "");
        EXPECT_THAT(log.take(), StartsWith(message));
    }
}

TEST(JSON, OnlyTheFirstValueCountsAndItMustBeComplete)
{
    // The brace and the escaped quote inside the text must not be taken for the end of the object
    // or of the string.
    const std::string text = R"({"a":{"b":["}\"",{"c":null}]},"d":true})";
    // Whatever follows the first complete value is ignored, even a byte that is not UTF-8.
    for (const char* tail : {"", "\n", " \"}", "{}", "\xFF"})
        EXPECT_EQ(JSON(text + tail).ToString(), text);
    // Cutting off any number of characters, down to just the last brace, makes the text invalid.
    for (std::size_t size = 1; size < text.size(); ++size)
        EXPECT_FALSE(JSON(text.substr(0, size)).isValid()) << size;
}

TEST(JSON, SecretsStayOutOfTheLog)
{
    LogRecorder log;
    // The text breaks off, so it is logged as bad. Masking goes by key: "access_key" as a value
    // stays readable, while the values behind the secret keys are starred, be they a text with an
    // escaped quote, a bare number or a text that never closes.
    JSON::parse(R"({"name": "access_key", "access_key" : "se\"cret", "auth_user_hash": 77, "access_token": "cut)");
    EXPECT_THAT(log.take(),
        HasSubstr(R"({"name": "access_key", "access_key" : "***", "auth_user_hash": ***, "access_token": "***)"
                  "\n"));
}

TEST(JSON, WritesCompactText)
{
    // Floats are written with three decimals, and a parsed number inside a nested JSON comes out
    // as quoted text.
    const JsonFields fields{{"n", int64_t(-3)}, {"f", 1.5f}, {"none", nullptr}, {"", List<bool>{true, false}},
        {"nested", JSON::parse(R"({"a": 5})")}};
    EXPECT_EQ(JSON::createJsonString("x", fields),
        R"("x":{"n":-3,"f":1.500,"none":null,"":[true,false],"nested":{"a":"5"}})");

    std::string lines;
    // The number is the depth in tabs, and the last argument adds the comma.
    JSON::buildJsonStringLine(lines, 2, "a", "b", true);
    EXPECT_EQ(lines, "\t\t\"a\": \"b\",\n");

    LogRecorder log;
    EXPECT_EQ(JsonValue::fromValue(List<Value>{1, "a", nullptr}).text(), R"([1,"a",null])");
    EXPECT_EQ(JsonValue::fromValue(List<char>()).text(), "");
    EXPECT_THAT(log.take(), StartsWith("JSON.buildJsonString() Error with value type: "));
}

TEST(JSON, AnyTextSurvivesAsANameAndAsAValue)
{
    const std::string text = "\\\"\r\n\t\r\x01é";
    EXPECT_EQ(JSON::sanitizeString(text), R"(\\\"\r\n\t\r\u0001é)");
    EXPECT_EQ(JSON(JSON::createJsonString("", JsonFields{{text, text}})).getString(text), text);
}
