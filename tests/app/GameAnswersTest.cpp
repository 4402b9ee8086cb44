#include "app/player/SlotsPlayer.h"
#include "devtools/DevGUIMenuTools.h"
#include "dialogs/prompts/EnablePNPromptDialog.h"
#include "sdk/logging/CustomLog.h"
#include "sdk/services/Packages.h"
#include "services/ads/SupersonicAdManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/LoginScreen.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/SocialMember.h"
#include "services/notifications/NotificationInfo.h"
#include "services/notifications/NotificationManager.h"
#include "services/support/HelpShift.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace casino {
namespace {

#define ANSWERED(pointer) std::pair<std::string, bool>(#pointer, (pointer) != nullptr)

// A pointer left unset makes its call do nothing, quietly: a reset that never comes, a dialog that never shows.
TEST(GameAnswersTest, TheGameAnswersEveryCallThatTheFloorsBelowItMake)
{
    const std::pair<std::string, bool> answers[] = {
        ANSWERED(PlayerIdentity::instanceOf),
        ANSWERED(PlayerIdentity::facebookLoginOf),
        ANSWERED(LoginScreen::showOf),
        ANSWERED(LoginScreen::loginFailedPromptRestartOf),
        ANSWERED(LoginScreen::logDeviceMappingOf),
        ANSWERED(CustomLog::Log::sendReportOf),
        ANSWERED(NotificationManager::inboxCountOf),
        ANSWERED(NotificationInfo::gameNameOf),
        ANSWERED(HelpShift::validateRewardOf),
        ANSWERED(SupersonicAdManager::logStatOf),
        ANSWERED(SupersonicAdManager::videoWatchedOf),
        ANSWERED(SupersonicAdManager::shouldServerLogOf),
        ANSWERED(SupersonicAdManager::offersChangedOf),
        ANSWERED(SupersonicAdManager::debugLogOf),
        ANSWERED(ExperimentWrapper::PlayerLoveWeek::eventLengthOf),
        ANSWERED(ExperimentWrapper::StarterPackIrka::packageNamedOf),
        ANSWERED(ExperimentWrapper::LobbyGames::earlyAccessGameKeyOf),
        ANSWERED(sdk::Packages::paymentsEnabledOf),
        ANSWERED(sdk::Packages::paymentsFirstLoadOf),
        ANSWERED(sdk::Packages::purchaseInProgressOf),
    };
    for (const auto& [pointer, isAnswered] : answers)
        EXPECT_TRUE(isAnswered) << pointer;
}

TEST(GameAnswersTest, TheServicesSeeTheGamesOwnPlayerAndSwitches)
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    EXPECT_EQ(PlayerIdentity::instance().get(), player.get());
    player->socialMember = makeShared<SocialMember>();
    player->socialMember->firstName = "Ada";
    EXPECT_EQ(PlayerIdentity::getPlayerName(), "Ada");
    player->socialMember.reset();
    EXPECT_EQ(PlayerIdentity::getPlayerName(), "");

    DevGUIMenuTools::customLogEditor = true;
    EXPECT_TRUE(CustomLog::Copies::editor);
    DevGUIMenuTools::customLogEditor = false;
    EXPECT_FALSE(CustomLog::Copies::editor);
    EnablePNPromptDialog::IS_ELIGIBLE = true;
    EXPECT_TRUE(NotificationManager::IS_PN_INCENTIVE_ELIGIBLE);
    EnablePNPromptDialog::IS_ELIGIBLE = false;
}

} // namespace
} // namespace casino
