#include "core/json/JSON.h"
#include "features/quests/PTRNodeInfo.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/storage/Resources.h"
#include "store/CreditsEconomy.h"
#include "tests/support/SceneTest.h"

#include <regex>

namespace casino {
namespace {

using PathToRichesTextsTest = SceneTest;

// A node's words fill in a target of bets as the plain number the server sends, which reads as "Bet 250000 coins";
// the live path's nodes read every figure as a player reads a sum, in groups of three.
TEST_F(PathToRichesTextsTest, EveryNodeOfTheLivePathReadsItsFiguresGrouped)
{
    const DataNode path =
        DataNode::parse(Files::read(Resources::folder() + "/server/path_to_riches.json").value_or("{}"));
    const DataNode nodes =
        DataNode::parse(path["login"]["quests"]["path_to_riches"]["quest_path_to_riches"]["nodes"].asString());
    CreditsEconomy::setMultiplier(1);
    const std::regex ungrouped(R"(\d{4})");
    ASSERT_GE(nodes.size(), 10);
    for (int index = 0; index < nodes.size(); ++index) {
        const DataNode& node = nodes["node_" + std::to_string(index + 1)];
        const PTRNodeInfo info(JSON(node.toText()), index);
        EXPECT_FALSE(std::regex_search(info.challengeDescription, ungrouped)) << info.challengeDescription;
        EXPECT_EQ(info.challengeDescription.find("{0}"), std::string::npos) << info.challengeDescription;
    }
}

} // namespace
} // namespace casino
