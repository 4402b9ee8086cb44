#include "media/art/MachineThemes.h"

#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/storage/Resources.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

using MachineThemesTest = SceneTest;

// The looks that tell the machines apart are worked out from this list, whether the start's pass kept a machine's
// theme or the list read its record itself: each must be what the record says.
TEST_F(MachineThemesTest, EveryMachineIsListedWithItsRecordsThemeAndLevel)
{
    const List<std::string> keys = Files::folderNames(Resources::folder() + "/machines");
    const List<MachineThemes::Machine>& machines = MachineThemes::all();
    ASSERT_EQ(machines.count(), keys.count());
    for (int i = 0; i < keys.count(); ++i) {
        const Shared<const DataNode> record = Resources::dataWithoutKeeping("machines/" + keys[i] + "/machine");
        ASSERT_TRUE(record) << keys[i];
        EXPECT_EQ(machines[i].key, keys[i]);
        EXPECT_EQ(machines[i].level, record->get("lobby")["unlock_level"].asInt(1)) << keys[i];
        EXPECT_TRUE(machines[i].theme == record->get("theme")) << keys[i];
    }
}

} // namespace
} // namespace casino
