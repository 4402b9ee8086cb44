#include "platform/storage/Resources.h"
#include "platform/base/DataNode.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

class ResourcesTest : public SceneTest {};

// A walk over every machine's record reads each once: what it reads goes with its handle, and what is kept already
// is handed out as it is.
TEST_F(ResourcesTest, AWalkOverDocumentsKeepsNoneThatWasNotKeptAlready)
{
    const std::string path = "machines/gen08/machine";
    Resources::forget(path);
    const Shared<const DataNode> walked = Resources::dataWithoutKeeping(path);
    ASSERT_TRUE(walked);
    EXPECT_FALSE(Resources::dataWithoutKeeping(path).get() == walked.get()) << "read afresh, since none was kept";

    const Shared<const DataNode> kept = Resources::data(path);
    EXPECT_FALSE(kept.get() == walked.get());
    EXPECT_EQ(kept->toText(), walked->toText());
    EXPECT_TRUE(Resources::dataWithoutKeeping(path).get() == kept.get()) << "the kept one, not a second copy";
    EXPECT_FALSE(Resources::dataWithoutKeeping("machines/no_such_machine/machine"));
}

} // namespace
} // namespace casino
