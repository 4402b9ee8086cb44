/*
 * Writes a value through the game's own class, then reads it through the service class that should
 * show the same one.
 */
#include "app/player/SlotsPlayer.h"
#include "devtools/DevGUIMenuTools.h"
#include "dialogs/prompts/EnablePNPromptDialog.h"
#include "sdk/logging/CustomLog.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/SocialMember.h"
#include "services/notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace casino {
namespace {

TEST(GameAnswersTest, TheServicesSeeTheGamesOwnPlayerAndSwitches)
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // Both must be one object, not equal copies, since the name is set through one and read
    // through the other.
    EXPECT_EQ(PlayerIdentity::instance().get(), player.get());
    player->socialMember = makeShared<SocialMember>();
    player->socialMember->firstName = "Ada";
    EXPECT_EQ(PlayerIdentity::getPlayerName(), "Ada");
    // With no social member the name reads as empty.
    player->socialMember.reset();
    EXPECT_EQ(PlayerIdentity::getPlayerName(), "");

    DevGUIMenuTools::customLogEditor = true;
    EXPECT_TRUE(CustomLog::Copies::editor);
    DevGUIMenuTools::customLogEditor = false;
    EXPECT_FALSE(CustomLog::Copies::editor);
    // The flag is static and outlives the test, so it is switched off again at the end.
    EnablePNPromptDialog::IS_ELIGIBLE = true;
    EXPECT_TRUE(NotificationManager::IS_PN_INCENTIVE_ELIGIBLE);
    EnablePNPromptDialog::IS_ELIGIBLE = false;
}

} // namespace
} // namespace casino
