/*
 * Writes a visual bug record as JSON text, reads it back and compares the members, then feeds the
 * reader incomplete and unusable input. The written form is a single named member rather than a
 * whole object, so a caller has to put braces round it before parsing.
 */
#include "devtools/AutomatedCompanionVisualBug.h"
#include "core/json/JSON.h"
#include "tests/support/SceneTest.h"

namespace casino {

namespace {

using AutomatedCompanionVisualBugTest = SceneTest;

TEST_F(AutomatedCompanionVisualBugTest, WritesOneWholeMemberThatReadsBack)
{
    AutomatedCompanionVisualBug bug("Reel 3 \"shows\" a gap", 12);
    bug.timestamp = DateTime(2026, 1, 2, 15, 4, 5) + TimeSpan::fromMilliseconds(6);
    const std::string text = bug.toJSON();
    // The member's name is the time on a twelve hour clock with milliseconds, so 15:04 appears as
    // 03:04 PM.
    EXPECT_TRUE(text.starts_with("\"01/02/2026 03:04:05.006 PM\":{")) << text;

    const Shared<JSON> whole = JSON::parse("{" + text + "}");
    ASSERT_TRUE(whole->isValid()) << text;
    const Shared<JSON> record = whole->getJSON("01/02/2026 03:04:05.006 PM");
    ASSERT_TRUE(record);
    const AutomatedCompanionVisualBug read(*record);
    EXPECT_EQ(read.message, "Reel 3 \"shows\" a gap");
    EXPECT_EQ(read.logNum, 12);
    // The 6 milliseconds survive in the member's name but not in the Timestamp within the record,
    // which is where the reader takes the time from.
    EXPECT_EQ(read.timestamp, DateTime(2026, 1, 2, 15, 4, 5)) << "The default text keeps whole seconds.";
}

TEST_F(AutomatedCompanionVisualBugTest, MissingOrUnreadableMembersFallBack)
{
    const AutomatedCompanionVisualBug onlyNumber(*JSON::parse(R"({"LogNum": 7})"));
    EXPECT_EQ(onlyNumber.message, "No Details Provided");
    EXPECT_EQ(onlyNumber.timestamp, DateTime());
    EXPECT_EQ(onlyNumber.logNum, 7);

    const AutomatedCompanionVisualBug unreadable(*JSON::parse(R"({"LogMsg": "", "Timestamp": "soon", "LogNum": "x"})"));
    EXPECT_EQ(unreadable.message, "No Details Provided");
    EXPECT_EQ(unreadable.timestamp, DateTime());
    EXPECT_EQ(unreadable.logNum, 0);
    // Only the unreadable text is logged; the record above, which has no Timestamp at all, falls
    // back silently.
    EXPECT_EQ(timesLogged("A visual bug's Timestamp cannot be read: \"soon\""), 1);
}

} // namespace
} // namespace casino
