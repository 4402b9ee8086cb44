#include "core/data/Data.h"
#include "devtools/DevGUIMenu.h"
#include "platform/base/DataNode.h"
#include "platform/storage/Resources.h"
#include "tests/devtools/DevPanelTest.h"

namespace casino {

namespace {

int countNodes(const DataNode& node)
{
    int count = 1;
    for (const DataNode& child : node.get("menus").items())
        count += countNodes(child);
    return count;
}

int countPages(const Shared<DevGUIMenu>& page)
{
    int count = 1;
    for (const Shared<DevGUIMenu>& child : page->children)
        count += countPages(child);
    return count;
}

/// Every node of the tree names a page that this build has; a start logs no error either way (the fixture fails a
/// test on any logged error).
void expectEveryNodeHasItsPage()
{
    const Shared<const DataNode> tree = Resources::data(DevGUIMenu::MENUS_PATH);
    ASSERT_TRUE(tree);
    ASSERT_TRUE(DevGUIMenu::mainMenu);
    EXPECT_EQ(countPages(DevGUIMenu::mainMenu), countNodes(*tree));
}

using PlainStartTest = GameTest;
using DebugStartTest = DevPanelTest;

TEST_F(PlainStartTest, APlainStartBuildsEveryPageOfThePanelWithoutAnError)
{
    startToLobby();
    EXPECT_FALSE(Data::debugMode);
    expectEveryNodeHasItsPage();
}

TEST_F(DebugStartTest, ADebugStartBuildsEveryPageOfThePanelWithoutAnError)
{
    startToLobby();
    EXPECT_TRUE(Data::debugMode);
    expectEveryNodeHasItsPage();
}

} // namespace
} // namespace casino
