/*
 * Pins down edge cases of the SDK's small helpers: time conversion, assertion messages, running
 * commands and walking folders.
 */
#include "platform/base/Files.h"
#include "sdk/util/Assert.h"
#include "sdk/util/CommandLine.h"
#include "sdk/util/FileUtil.h"
#include "sdk/util/ReadOnlyDictionary.h"
#include "sdk/util/TimeUtil.h"

#include <gmock/gmock.h>

namespace sdk {

// Explicit instantiation compiles every member of the template, including those that no test
// calls.
template class ReadOnlyDictionary<std::string, int>;

namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

TEST(SdkUtilTest, TimestampsTruncateAndDatesRound)
{
    // -0.5 truncates toward zero and gives 0, where rounding down would give -1. In the other
    // direction, 1.0004 seconds rounds to exactly one second.
    EXPECT_EQ(TimeUtil::DateTimeToTimestamp(TimeUtil::TimestampToDateTime(-0.5)), 0);
    EXPECT_EQ(TimeUtil::TimestampToDateTime(1.0004), DateTime(1970, 1, 1, 0, 0, 1));
}

TEST(SdkUtilTest, AssertionsUseTheGivenMessageOrTheirOwn)
{
    EXPECT_THAT(
        [] { Assert::True(false, "Got {0}", 3); }, ThrowsMessage<AssertionException>("Assertion Failed! Got 3"));
    // An empty optional prints as nothing, which leaves the two spaces before "expected".
    EXPECT_THAT([] { Assert::Equal(std::optional<int>(), 5); },
        ThrowsMessage<AssertionException>("Assertion Failed!  expected, but 5 actual."));
}

TEST(SdkUtilTest, CommandsRunWithoutAShell)
{
    // A shell would expand $HOME and treat the semicolon as a separator; here both arrive
    // literally, and the quotes keep the double space.
    EXPECT_EQ(CommandLine::Run("echo", R"("a  b" $HOME;)").StdOut, "a  b $HOME;\n");
    EXPECT_TRUE(CommandLine::Run("no-such-program", "").Exception);
    // The exception's message is what the command wrote to stderr.
    EXPECT_THAT([] { CommandLine::RunAndThrowOnError("sh", R"(-c "echo oops >&2; exit 2")"); },
        ThrowsMessage<Exception>("oops\n"));
}

TEST(SdkUtilTest, FilesComeBeforeSubfolders)
{
    const std::string folder = *platform::Files::makeTemporaryFolder();
    for (const char* name : {"/a/deep.txt", "/z.txt", "/skipped.bin"})
        platform::Files::write(folder + name, "");
    std::vector<std::string> found;
    const auto note = [&](const std::string& path) { found.push_back(path.substr(folder.size())); };

    EXPECT_TRUE(util::FileUtil::RecurseFiles(folder, platform::Regex("txt$"), note).IsSuccessful());
    platform::Files::removeFolder(folder);
    EXPECT_EQ(util::FileUtil::RecurseFiles(folder, {}, note).ErrorInfo()->Message, "Could not recurse files.");
    // "/a" sorts before "/z.txt", so this order shows that a folder's own files come first. The
    // failed walk over the removed folder added nothing.
    EXPECT_THAT(found, ElementsAre("/z.txt", "/a/deep.txt"));
}

} // namespace
} // namespace sdk
