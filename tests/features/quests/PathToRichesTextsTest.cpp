#include "core/json/JSON.h"
#include "features/quests/PTRNodeInfo.h"
#include "media/text/Localize.h"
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

// The challenge's own dialog says what was won, the prize after a colon, since every prize's words begin with a
// capital ("You won: A Reduced Daily Bonus Timer!"); YOU WON!, which follows it for every award but coins, names the
// prize under its title. Only the reduced timer has a long text of its own, and an award of no known kind is an error.
TEST_F(PathToRichesTextsTest, EachAwardIsDescribedShortAndLong)
{
    CreditsEconomy::setMultiplier(1);
    const DataNode texts = DataNode::parse(Files::read(Resources::folder() + "/text/quests.json").value_or("{}"));
    Localize::populateAll({});
    Localize::addText("you_won_{0}", texts["you_won_{0}"].asString());
    struct Case {
        const char* award;
        int amount;
        std::string shortText;
        const char* longText;
    };
    const Case cases[] = {
        {"credits", 25000, "You won: " + CreditsEconomy::convertCredits(25000) + " Coins!",
            "No long description for Unsupported Prize Type: credits"},
        {"xp", 700, "You won: 700 XP!", "700 XP!"},
        {"vip", 20, "You won: 20 VIP Points!", "20 VIP Points!"},
        {"cooldown_timer", 1, "You won: A Reduced Daily Bonus Timer!",
            "Bonus Streak starts now and ends when event is over."},
        {"bonus_game", 1, "You won: One Bonus Game!", "One Bonus Game!"},
        {"bonus_game", 3, "You won: 3 Bonus Games!", "3 Bonus Games!"},
        {nullptr, 0, "You won: Nothing!", "Nothing!"},
        {"jackpot", 1, "Unsupported Prize Type: jackpot", "No long description for Unsupported Prize Type: jackpot"},
    };
    expectError("getNodeRewardDescription long description Unsupported award type credits");
    expectError("getNodeRewardDescription Unsupported award type jackpot");
    expectError("getNodeRewardDescription long description Unsupported award type jackpot");
    for (const Case& test : cases) {
        DataNode node = DataNode::object({{"award_amount", test.amount}});
        if (test.award)
            node["award_type"] = test.award;
        const PTRNodeInfo info(JSON(node.toText()), 0);
        EXPECT_EQ(info.getNodeRewardDescription(false), test.shortText) << info.awardType;
        EXPECT_EQ(info.getNodeRewardDescription(true), test.longText) << info.awardType;
    }
}

} // namespace
} // namespace casino
