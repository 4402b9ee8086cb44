#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/game/DialogRequests.h"
#include "core/game/GameFlow.h"
#include "core/game/LoadingScreen.h"
#include "devtools/DevGUIMenuTools.h"
#include "sdk/logging/CustomLog.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/SocialMember.h"

#include <gtest/gtest.h>

namespace casino {
namespace {

// A pointer left unset makes its call do nothing, quietly: a reset that never comes, a dialog that never shows.
TEST(GameAnswersTest, TheGameAnswersEveryCallThatTheFloorsBelowItMake)
{
    EXPECT_EQ(GameFlow::resetGameOf, &Glb::resetGame);
    EXPECT_EQ(GameFlow::loadLobbyOf, &Glb::loadLobby);
    for (const bool isAnswered :
        {LoadingScreen::isLoadingOf != nullptr, LoadingScreen::showOf != nullptr, LoadingScreen::hideOf != nullptr,
            LoadingScreen::addDownloadOf != nullptr, LoadingScreen::isDownloadingOf != nullptr,
            LoadingScreen::setLoggingInOf != nullptr, LoadingScreen::setStageLabelOf != nullptr,
            DialogRequests::addDialogOf != nullptr, DialogRequests::isShowingOf != nullptr,
            DialogRequests::currentTypeKeyOf != nullptr, PlayerIdentity::instanceOf != nullptr,
            PlayerIdentity::facebookLoginOf != nullptr, CustomLog::Log::sendReportOf != nullptr})
        EXPECT_TRUE(isAnswered);
}

TEST(GameAnswersTest, TheServicesSeeTheGamesOwnPlayerAndLogSwitches)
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
}

} // namespace
} // namespace casino
