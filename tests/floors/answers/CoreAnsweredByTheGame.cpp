// What core asks of the game, answered as it would be with no game up: no reset, no lobby and no loading screen to go
// to, no dialog, no screen shown, no game entered, a player's record and meters that nothing keeps, and documents
// kept without being read further.

#include "core/data/DataReaders.h"
#include "core/data/PlayerCounters.h"
#include "core/data/PlayingState.h"
#include "core/game/DialogRequests.h"
#include "core/game/GameFlow.h"
#include "core/game/LoadingScreen.h"
#include "core/game/ScreenShown.h"

namespace casino {

void GameFlow::resetGame(const std::string& reason) {}

void GameFlow::loadLobby() {}

void GameFlow::failLoading(const std::string& error, const std::string& resetReason) {}

bool LoadingScreen::isLoading()
{
    return false;
}

void LoadingScreen::show(LoadingTransactionTarget target) {}

void LoadingScreen::hide(LoadingTransactionResult result) {}

void LoadingScreen::addDownload(const std::string& bundleName) {}

bool LoadingScreen::isDownloading()
{
    return false;
}

void LoadingScreen::setLoggingIn(bool isLoggingIn) {}

void LoadingScreen::setStageLabel(const std::string& labelText) {}

void DialogRequests::show(const std::string& typeKey, Shared<Dict> args, bool showImmediately) {}

bool DialogRequests::isShowing()
{
    return false;
}

std::string DialogRequests::currentTypeKey()
{
    return {};
}

bool ScreenShown::isBaseGame()
{
    return false;
}

std::optional<std::string> ScreenShown::bonusGame()
{
    return std::nullopt;
}

std::optional<int> ScreenShown::lobbyScroll()
{
    return std::nullopt;
}

std::optional<int> ScreenShown::vipLobbyScroll()
{
    return std::nullopt;
}

bool PlayingState::isInGame()
{
    return false;
}

std::string PlayingState::gameKey()
{
    return {};
}

std::string PlayingState::stateName()
{
    return "main lobby";
}

void PlayingState::leaveGame() {}

bool PlayerCounters::isAtMaxLevel()
{
    return false;
}

void PlayerCounters::record(const std::string& keyName, int64_t amount) {}

void PlayerCounters::show(const std::string& keyName, bool playCreditsRollupSound) {}

void PlayerCounters::reportWinnings(int64_t winnings) {}

void PlayerCounters::invalidateProgress() {}

void PlayerCounters::displayLog(bool isHiRes) {}

void DataReaders::configurationOpening() {}

void DataReaders::configurationRead(const Shared<JSON>& config) {}

void DataReaders::basicDataRead(const Shared<JSON>& data) {}

void DataReaders::loginDataRead(const Shared<JSON>& data) {}

} // namespace casino
