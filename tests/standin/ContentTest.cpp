#include "standin/core/Content.h"
#include "tests/standin/WireClient.h"

namespace standin {
namespace {

class ContentTest : public StandInTest {};

// The stand-in plays a machine by its grid, theme, features and bonuses; the layout of its scenes, some half of every
// record, is the game's alone and would only take the stand-in's memory.
TEST_F(ContentTest, AMachinesRecordIsKeptWithoutTheGamesScenes)
{
    const Content content(options().contentFolder);
    const DataNode& record = content.machines()["baldrun01"];
    EXPECT_FALSE(record.has("scenes"));
    for (const char* part : {"classes", "grid", "theme", "features", "bonuses"})
        EXPECT_TRUE(record.has(part)) << part;
}

} // namespace
} // namespace standin
