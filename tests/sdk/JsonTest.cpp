/*
 * Pins down how JSON text is read and written. The Json functions turn text into value trees and
 * back, forgiving many mistakes; the CollectionsUtil getters convert single values out of those
 * trees. JsonFragment and JsonWriter build text directly and reject malformed input with an
 * exception. Most cases compare the text that comes out, so exact spelling of numbers, escapes and
 * whitespace matters.
 */
#include "sdk/json/Json.h"

#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/JsonCoroutine.h"
#include "sdk/json/JsonFragment.h"
#include "sdk/util/Exception.h"

#include <gmock/gmock.h>

namespace sdk {
namespace {

using namespace CollectionsUtil;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Cases = std::initializer_list<std::pair<std::string, std::string>>;

TEST(SdkJsonTest, ParsesLeniently)
{
    for (const auto& [text, expected] : Cases{
             {R"({"b":1,"a":[true,null,"\""],"b":2})", R"({"b":2,"a":[true,null,"\""]})"},
             {"[1,,2 3,]", "[1,2,3]"},
             {R"({"a":undefined})", R"({"a":null})"},
             {"[undefined]", "null"},
             {R"({"a":})", "null"},
             {"[1:2]", "null"},
             {"[1", "null"},
             {"\"open\\", "null"},
             {"{} junk", "{}"},
             {"[007,-0,1.0e5,0.00001,1.0e15]", "[7,0,100000,1.0E-05,1.0E+15]"},
             {R"("a\qb\u00E9\/\ud83d\ude00é")", R"("ab\u00e9/\ud83d\ude00\u00e9")"},
         })
        EXPECT_EQ(Json::Serialize(Json::Deserialize(text)), expected) << text;

    // These throw where the cases above give null. "1e5" has no point and so is read as an
    // integer, 9223372036854775808 is one more than a signed 64-bit integer holds, and the deep
    // nesting must end in an exception instead of exhausting the stack.
    for (const std::string& text :
        std::vector<std::string>{"1e5", "-", "9223372036854775808", R"("\u12")", std::string(100'000, '[')})
        EXPECT_THROW(Json::Deserialize(text), Exception) << text.substr(0, 20);
    // The same kind of unclosed array gives null from Json::Deserialize.
    EXPECT_THROW(JsonCoroutine::Deserialize("[1"), FormatException);
}

TEST(SdkJsonTest, WritesTrees)
{
    // The float must print as 0.1, not as the longer digits it gets when widened to double, and
    // the decimal keeps its trailing zero.
    const JsonObject tree{{"a", 0.1f}, {"b", JsonObject{{"c", JsonList{'x', Decimal::parse("1.50")}}}}};
    EXPECT_EQ(Json::SerializeHumanReadable(tree), "{\n\t\"a\" : 0.1,\n\t\"b\" : {\n\t\t\"c\" : [\"x\",1.50]\n\t}\n}");
    EXPECT_EQ(GetContentsAsString(tree), "{ a = 0.1, b = { c = [ x, 1.50 ] } }");

    const JsonCoroutine::Serializer sliced(tree);
    // Each step does part of the work, so the text is read only once step() returns false.
    for (const Coroutine slices = sliced.Serialize(); slices.step();) {}
    EXPECT_EQ(sliced.text(), Json::Serialize(tree));
}

TEST(SdkJsonTest, ReadsBackEveryNumberItWrites)
{
    // A number written in E notation keeps a point, since the reader takes one with no point for an integer.
    for (const auto& [number, text] : std::initializer_list<std::pair<double, std::string>>{
             {0.00004, "4.0E-05"}, {-2.5e-7, "-2.5E-07"}, {1e15, "1.0E+15"}, {-3e30, "-3.0E+30"}, {0.0001, "0.0001"}}) {
        EXPECT_EQ(Json::Serialize(number), text);
        EXPECT_EQ(Json::Deserialize(text).ToString(), JsonValue(number).ToString()) << text;
        JsonFragment written;
        written.ArrayBegin();
        written.Write(number);
        // The narrowed value must print with the same short digits: 0.00004 gives 4.0E-05 both as
        // a double and as a float.
        written.Write(static_cast<float>(number));
        written.ArrayEnd();
        EXPECT_EQ(Json::Serialize(Json::Deserialize(written.ToString())), "[" + text + "," + text + "]");
    }
}

TEST(SdkJsonTest, ReadsBytesThatAreNotUtf8AsTheReplacementCharacter)
{
    // Two keys that differ only in such bytes are one key, the later value winning, as in what is written.
    const std::string text = Json::Serialize(Json::Deserialize("{\"k\xca\":1,\"v\":\"a\xff\",\"k\x8a\":[2]}"));
    // Both \xca and \x8a become U+FFFD, so the two keys merge: the first one's place, the second
    // one's value.
    EXPECT_EQ(text, R"({"k\ufffd":[2],"v":"a\ufffd"})");
    EXPECT_EQ(Json::Serialize(Json::Deserialize(text)), text);
}

TEST(SdkJsonTest, TypedReadsConvertOrFallBack)
{
    const auto dict = convertTo<JsonObject>(Json::Deserialize(
        R"({"half":2.5,"text":"42","real":"4.2","huge":1.0e20,"yes":"TRUE","none":null,"list":[1,"2","x",null]})"));
    EXPECT_EQ(GetInt(dict, "half"), 2);
    EXPECT_EQ(GetInt(dict, "text"), 42);
    // None of these is a whole number in range: "4.2" is text with a fraction, and 1.0e20 lies
    // beyond the 64-bit limit of about 9.2e18.
    for (const char* key : {"real", "huge", "none", "list", "missing"})
        EXPECT_EQ(GetLong(dict, key, -1), -1) << key;
    EXPECT_TRUE(GetBool(dict, "yes"));
    EXPECT_EQ(GetDecimal(dict, "half").ToString(), "2.5");
    // Four entries give three results, so one of the last two is left out and the other reads as
    // 0. The OrThrow form refuses the same list.
    EXPECT_THAT(GetListOrDefault<int>(dict, "list"), ElementsAre(1, 2, 0));
    EXPECT_TRUE(GetDictionaryOrDefault<std::string>(dict, "list").empty());
    EXPECT_THROW(GetListOrThrow<int>(dict, "list"), FormatException);
    EXPECT_THROW(GetLongOrThrow(dict, "huge"), OverflowException);
    // The key exists, but a null value is refused as well.
    EXPECT_THAT([&] { GetStringOrThrow(dict, "none"); }, ThrowsMessage<Exception>(HasSubstr("dictionary was null.")));
}

TEST(SdkJsonTest, FragmentsSpliceAndCheckTheirStructure)
{
    JsonFragment json;
    json.ObjectBegin();
    // Spliced text loses its whitespace but keeps its number spelling, so 1.5e-3 is not rewritten
    // as Json::Serialize would do.
    json.WriteSerialized(R"( "a" : [1.5e-3, "\\"] )");
    json.Put("text", "é\x1f");
    json.Put("inner", JsonFragment("{}"));
    json.ObjectKey("nested");
    json.ObjectBegin();
    // A value inside an object needs a key first. The refused write leaves nothing behind, and the
    // object still closes as {}.
    EXPECT_THROW(json.Write(1), InvalidOperationException);
    json.ObjectEnd();
    json.ObjectEnd();
    EXPECT_EQ(json.ToString(), R"({"a":[1.5e-3,"\\"],"text":"é\u001F","inner":{},"nested":{}})");

    JsonWriter pretty(true);
    pretty.WriteSerialized(R"({"a": 1, "b": true})");
    EXPECT_EQ(pretty.ToString(), "{\n\t\"a\":1,\n\t\"b\":true\n}");

    // Fragments are strict where Json::Deserialize is lenient: a trailing comma is an error here.
    // Index 3 is the position of the closing bracket in "[1,]", counted from zero.
    for (const auto& [text, error] : Cases{{"[1,]", "terminate an array at index 3"}, {"1,", "Ending comma"},
             {"1.2.3", "unexpected decimal"}, {"1e5e6", "multiple exponents"}, {"tru", "Unexpected token"},
             {R"("\u12G4")", "character G where hex"}, {R"("\q")", "escape sequence \\q"}, {"\"a", "unterminated"}})
        EXPECT_THAT([&] { JsonFragment{text}; }, ThrowsMessage<ArgumentException>(HasSubstr(error)));
}

} // namespace
} // namespace sdk
