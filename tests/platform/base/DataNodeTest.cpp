/*
 * Covers the JSON tree from text to nodes and back, its lookups, its building by assignment and
 * its complaints about malformed text. Comparing the written text checks member order, number
 * kinds and escapes at once.
 */
#include "platform/base/DataNode.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace platform;

TEST(DataNode, RoundTripsInOrderAndKeepsTheLaterOfTwoKeys)
{
    const DataNode node = DataNode::parse(
        R"({"z": 1, "a": [true, null, -2.5, "\"\u00e9\ud83c\udf52\n"], "z": 9007199254740993, "huge": 1e30})");
    // The repeated "z" keeps its first place but takes the later value. That value is 2^53 + 1,
    // which a double cannot hold, so integers must not pass through one.
    EXPECT_EQ(node.toText(), R"({"z":9007199254740993,"a":[true,null,-2.5,"\"é🍒\n"],"huge":1e+30})");
    EXPECT_EQ(DataNode::parse(node.toText()), node);
    EXPECT_EQ(node["huge"].asLong(), INT64_MAX);
    EXPECT_EQ(node["absent"][0]["deeper"].asInt(7), 7);

    // A real's negative zero keeps its sign; an integer has none.
    for (const auto& [text, written] : std::initializer_list<std::pair<const char*, const char*>>{
             {"-0.", "-0.0"}, {"-0e3", "-0.0"}, {"[-0.0,0.0,-0]", "[-0.0,0,0]"}}) {
        EXPECT_EQ(DataNode::parse(text).toText(), written) << text;
        EXPECT_EQ(DataNode::parse(written).toText(), written) << text;
    }
    // The sign bit is asked for because -0.0 == 0.0 would hold either way.
    EXPECT_TRUE(std::signbit(DataNode::parse(DataNode::parse("-0.").toText()).asDouble()));
}

TEST(DataNode, MembersStayPutAndANodeTakesItsOwnChild)
{
    DataNode node;
    DataNode& first = node["first"];
    for (int i = 0; i < 100; ++i)
        node[std::to_string(i)] = i;
    first = DataNode::object({{"list", DataNode::array({1, "two"})}});
    // The source lives inside the node being overwritten, so it must outlast the release of the
    // old members.
    node = node["first"];
    EXPECT_EQ(node.toText(), R"({"list":[1,"two"]})");
}

TEST(DataNode, SaysWhereTheTextIsWrong)
{
    // Positions count from one and point at the offending character: in "[1 2]" the 2 stands in
    // column 4.
    const std::pair<std::string, const char*> cases[] = {
        {"", "line 1, column 1"},
        {"{\n  \"a\": 1,\n}", "line 3, column 1: expected a key"},
        {"[1 2]", "column 4"},
        {"\"open\\", "unknown escape"},
        {"\"\\ud83c\"", "surrogate"},
        {"1 1", "after the value"},
        {std::string(100000, '['), "too deeply"},
    };
    for (const auto& [text, complaint] : cases)
        EXPECT_THAT([&] { DataNode::parse(text); }, testing::ThrowsMessage<Fault>(testing::HasSubstr(complaint)));
}
