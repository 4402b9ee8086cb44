/*
 * Checks the binary form of JSON byte by byte and by reading it back. Names and texts are written
 * in full once and afterwards referred to by number, in the shortest form that fits, so many cases
 * sit just past the range of a shorter form. Damaged input is logged and gives an invalid value.
 */
#include "core/json/JSON.h"
#include "platform/base/Encoding.h"
#include "platform/base/Strings.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>

using namespace casino;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

// The twelve header bytes that stand before the first token.
const std::string emptyHeader(12, '\0');

std::string bytesOf(const std::string& hex)
{
    return fromHex(replaceAll(hex, " ", "")).value();
}

/// The binary form in hexadecimal, once it is seen to read back the same.
std::string written(const JsonFields& fields, JSON::Format format = JSON::Format::UTF8)
{
    const JSON json(JSON::createJsonString("", fields));
    const std::string bytes = json.toBinary(format, "");
    // A plain truth check, so a mismatch does not print the huge texts of some cases.
    EXPECT_TRUE(JSON::fromBinary(bytes)->ToString() == json.ToString());
    return toHex(bytes);
}

} // namespace

TEST(JsonBinary, MatchesAKnownFileBothWays)
{
    const std::string text = R"({"a":"x","b":["x","y"],"c":true,"d":{"a":null}})";
    // 0404 opens an object of four entries and 0502 an array of two. 010161 spells out "a", one
    // byte long. Later the name "a" returns as 0A00 and the text "x" as 1400, both number 0 of
    // their kind. The bytes end with the "u" passed to toBinary.
    const std::string bytes = bytesOf("00000000 00000004 00000002 0404 010161 010178 010162 0502 1400 010179 010163 02 "
                                      "010164 0401 0A00 06 010175");
    EXPECT_EQ(JSON(text).toBinary(JSON::Format::UTF8, "u"), bytes);
    EXPECT_EQ(JSON::fromBinary(bytes)->ToString(), text);
}

TEST(JsonBinary, NamesARepeatedKeyInTheShortestWay)
{
    // Names are numbered from 0. 299 is 256 + 0x2b and 700 is 512 + 0xbc. For 1000 among 1100
    // names the byte counts back from the newest, 1099 - 1000 = 0x63. Among 1300 that distance no
    // longer fits a byte, so the number itself follows in two bytes, and 65536 needs four.
    const struct {
        int keyCount;
        int repeated;
        std::string expected;
    } cases[] = {{400, 299, "0b2b"}, {800, 700, "0cbc"}, {1100, 1000, "0d63"}, {1300, 1000, "0e03e8"},
        {66000, 65536, "0f00010000"}};
    for (const auto& [keyCount, repeated, expected] : cases) {
        JsonFields fields;
        for (int i = 0; i < keyCount - 1; ++i)
            fields.set(toText(i), nullptr);
        fields.set("last", JsonFields{{toText(repeated), nullptr}});
        EXPECT_TRUE(written(fields).ends_with(expected + "060100")) << repeated;
    }
}

TEST(JsonBinary, AStringThatLeftTheCacheComesBackByItsIndex)
{
    List<int> values;
    for (int i = 0; i <= 256; ++i)
        values.push_back(i);
    // The cache holds 256 texts, so writing 256 pushed out "0". As the first to leave it has index
    // 256, written 15 0100. That puts it back in the cache, where the second 0 finds it in slot 1,
    // written 14 01.
    values.append({0, 0});
    EXPECT_THAT(written({{"v", values}}), EndsWith("15010014010100"));

    for (int i = 257; i < 66000; ++i)
        values.push_back(i);
    // By the same count 65280 has index 65280 + 256 = 65536, the first that needs four bytes.
    values.push_back(65280);
    EXPECT_TRUE(written({{"v", values}}).ends_with("16000100000100"));
}

TEST(JsonBinary, WritesLongAndWideStrings)
{
    // Lengths are counted in bytes: 300 is 0x012c behind FE, and 70000 is 0x00011170 behind FF. In
    // the UNICODE format the one emoji takes four bytes, a little-endian surrogate pair.
    EXPECT_THAT(written({{"v", std::string(300, 'x')}}), HasSubstr("01fe012c78"));
    EXPECT_THAT(written({{"v", std::string(70000, 'x')}}), HasSubstr("01ff0001117078"));
    EXPECT_THAT(written({{"x", "😀"}}, JSON::Format::UNICODE), HasSubstr("0102780001043dd800de"));
    EXPECT_THROW(JSON("{}").toBinary(JSON::Format::UTF8, "\xFF"), Fault);
}

TEST(JsonBinary, DamagedBytesAreLoggedAndGiveAnInvalidValue)
{
    // Each 0501 opens an array of one entry, which gives 100,000 levels and no end.
    std::string deep;
    for (int i = 0; i < 100'000; ++i)
        deep += "0501";
    // Counts and lengths far beyond the bytes that follow must be reported as cut short, not
    // believed. In the fourth case the second name is a reference to the first, so it repeats "a"
    // without spelling it.
    const std::pair<std::string, const char*> cases[] = {
        {"0500", "Invalid JSON byte array"},
        {"07", "unexpected token: 7"},
        {"0401 02", "unexpected keytoken: True"},
        {"0402 010161 06 0A00 06", "repeats the name"},
        {"0401 0101FF 06", "not valid UTF-8"},
        {"0401 0D00 06", "Bad JSON byte array in JSON constructor"},
        {"0401 010161 16FFFFFFFF", "Bad JSON byte array in JSON constructor"},
        {"05 FF7FFFFFFF 06", "cut short"},
        {"01 FFFFFFFFFF 61", "cut short"},
        {deep, "nested too deeply"},
    };
    LogRecorder log;
    for (const auto& [hex, message] : cases) {
        EXPECT_FALSE(JSON::fromBinary(emptyHeader + bytesOf(hex))->isValid());
        EXPECT_THAT(log.take(), HasSubstr(message));
    }
    EXPECT_FALSE(JSON::fromBinary("")->isValid());
    EXPECT_EQ(log.take(), "Null or empty bytes sent\n");
    // Large numbers in the header do no harm as long as the tokens after it are sound.
    EXPECT_TRUE(JSON::fromBinary(bytesOf("00000000 FFFFFFFF 7FFFFFFF 0400"))->isValid());
}
