#include "standin/core/Player.h"
#include "standin/core/World.h"
#include "tests/standin/WireClient.h"

#include <fstream>
#include <sstream>

namespace standin {
namespace {

class LoveWeekRewardsTest : public StandInTest {};

std::string withSeparators(int64_t credits)
{
    std::string digits = std::to_string(credits);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

// The daily dialog tells what its COLLECT gives only through the day's picture, so each picture names the credits
// that the day's reward pays, and a change to the table that leaves a picture behind is caught.
TEST_F(LoveWeekRewardsTest, EachRewardDaysPictureNamesTheCreditsItsRewardPays)
{
    client.logIn();
    int days = 0;
    server.withPlayer([&](Player& player) {
        const Content& content = player.world.content;
        const DataNode& rewards = content.setting("player_love_week")["rewards"];
        for (int day = 0; day < content.table("live_data")["PLAYER_LOVE_DAY_COUNT"].asLong(); ++day) {
            const std::string key =
                content.table("live_data")["PLAYER_LOVE_REWARDKEY_DAY" + std::to_string(day)].asString();
            if (key == "none")
                continue;
            ++days;
            std::ifstream file(content.folder() + "/server/assets/Images/player_love_week/sweetheart/day"
                + std::to_string(day) + ".png");
            std::stringstream picture;
            picture << file.rdbuf();
            const std::string named =
                "<title>" + withSeparators(rewards[key]["credits_gifted"].asLong()) + " FREE COINS</title>";
            EXPECT_NE(picture.str().find(named), std::string::npos) << "day " << day << " does not show " << named;
        }
    });
    EXPECT_EQ(days, 7);
}

} // namespace
} // namespace standin
