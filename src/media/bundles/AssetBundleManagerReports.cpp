// What the player and the tracking service are told about downloads.

#include "media/bundles/AssetBundleManager.h"

#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/PlayingState.h"
#include "core/game/DialogRequests.h"
#include "core/game/GameFlow.h"
#include "core/game/LoadingScreen.h"
#include "media/bundles/AssetBundleDownloader.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "sdk/analytics/StatsManager.h"
#include "server/Server.h"
#include "services/identity/PlayerIdentity.h"

#include <algorithm>

namespace casino {

// Reports the error, pauses the download, gives it a new URL and, for a logged-in player, asks
// whether to retry. The queue entry stays, so the callers waiting on it aren't lost.
void AssetBundleManager::_handleDownloadError(const Download& download, const std::string& error)
{
    const std::string& bundleName = download->bundleName;
    // Built before the URL is replaced below, so the report names the host that failed.
    const std::string message = formatText("Error downloading {0}:{1}: {2}", bundleName, download->bundleUrl, error);
    StatsManager::Instance()->LogCount(
        "debug", "error", "failed_asset_download", bundleName, download->bundleUrl, error);
    if (Data::debugMode)
        logWarning(message);
    else
        Server::sendLogError(message, "AssetBundleManager._handleDownloadError()");

    download->pause();
    // Done before the login check, so that a later resume uses the new URL even if no dialog is
    // shown.
    download->bundleUrl = getNextUrlForBundle(bundleName);
    if (!PlayerIdentity::isLoggedIn) {
        logWarning("Asset bundle download error. Since player is not logged in, ignoring it.");
        // The download stays paused here until another request resumes it or a retry unpauses the
        // queue.
        return;
    }

    LoadingScreen::hide(LoadingScreen::LoadingTransactionResult::FAIL);
    const std::string explanation = Localize::textOr("download_error_message", "Error downloading");
    const Shared<Dict> args = Dict::create(D::TITLE, Localize::textOr("check_connection_title", "Check Connection"));
    args->set(D::MESSAGE, explanation + "\n\nAssetBundleManager: " + bundleName);
    args->set(D::OPTION1, Localize::toUpper(Localize::textOr("retry", "Retry")));
    args->set(D::OPTION2, Localize::toUpper(Localize::textOr("cancel", "Cancel")));
    args->set(D::CALLBACK, DialogRequests::AnswerDelegate(this, &AssetBundleManager::_downloadErrorCallback));
    DialogRequests::showGeneric(args, true);
}

// Missing arguments count as no answer. No answer, "2" and "no" lead to the lobby; anything else,
// such as "1", means retry.
void AssetBundleManager::_downloadErrorCallback(Shared<Dict> answerArgs)
{
    const std::string answer = answerArgs ? answerArgs->get<std::string>(D::ANSWER) : "";
    if (answer.empty())
        logWarning("No answer returned to asset bundle download error callback, bailing");
    if (answer.empty() || answer == "2" || answer == "no")
        _goBackToLobbyOnError();
    else
        _unpauseDownloads();
}

// Unpauses the whole queue, not just the download that failed, since several may have been paused
// by the time the player answers. Cancelled flags are left alone.
void AssetBundleManager::_unpauseDownloads()
{
    logWarning("Retrying asset bundle downloads after error");
    LoadingScreen::show(LoadingScreen::LoadingTransactionTarget::GAME);
    for (const Download& download : assetBundlesToDownload)
        download->paused = false;
}

void AssetBundleManager::_goBackToLobbyOnError()
{
    logWarning("Asset bundle download error: Going back to lobby");
    // This also marks the session as cancelled, which keeps trackProgress() and trackComplete()
    // quiet for the rest of it.
    cancelDownloads();
    LoadingScreen::show(LoadingScreen::LoadingTransactionTarget::LOBBY);
    PlayingState::leaveGame();
    GameFlow::loadLobby();
}

// Compares the present state with isDownloading from the last call to find where a session starts
// or ends.
void AssetBundleManager::trackSession()
{
    const bool isAnyActive =
        std::ranges::any_of(assetBundlesToDownload, [](const Download& download) { return download->downloadStarted; });
    if (isAnyActive && !isDownloading)
        trackStart();
    else if (!isAnyActive && isDownloading)
        trackComplete();
    // Set only after the comparison: trackComplete() needs the old value, because loadProgress()
    // gives a flat 1 once isDownloading is false, while trackProgress() needs the new one.
    isDownloading = isAnyActive;
    trackProgress();
}

void AssetBundleManager::trackStart()
{
    trackStartTime = Time::realTime();
    currentTrackStep = 0;
    cancelled = false;
    sessionHadFailure = false;
    track("0");
}

// Each quarter is reported at most once per session, even when the mean progress falls back. A
// jump from 10 to 60 percent gives step 2 and reports "50" without "25". Full progress is left to
// trackComplete().
void AssetBundleManager::trackProgress()
{
    constexpr int stepPercent = 25;
    if (!isDownloading || cancelled)
        return;
    const int percent = static_cast<int>(loadProgress() * 100);
    if (percent < 100 && percent / stepPercent > currentTrackStep) {
        currentTrackStep = percent / stepPercent;
        track(std::to_string(currentTrackStep * stepPercent));
    }
}

// A session may also end because its downloads were cancelled, paused after an error or failed;
// none of these counts as complete.
void AssetBundleManager::trackComplete()
{
    const bool isAnyPaused =
        std::ranges::any_of(assetBundlesToDownload, [](const Download& download) { return download->paused; });
    if (!cancelled && !isAnyPaused && !sessionHadFailure)
        track("100", formatText("{0}%", loadProgress() * 100));
}

void AssetBundleManager::trackCancel()
{
    // The exchange sets the flag and yields its old value, so a second cancel in the same session
    // reports nothing. trackStart() resets it.
    if (!std::exchange(cancelled, true))
        track("download_cancelled", formatText("{0}%", loadProgress() * 100));
}

void AssetBundleManager::track(const std::string& stage, const std::string& progress) const
{
    // Time since trackStart(), turned from seconds into whole milliseconds: a start at 12.0 and a
    // report at 13.5 give 1500.
    const auto milliseconds = static_cast<int64_t>((Time::realTime() - trackStartTime) * 1000);
    StatsManager::Instance()->LogCount(
        "game_download", StatsManager::getGameTheme(), stage, progress, "", "", stage == "0" ? 0 : milliseconds);
}

} // namespace casino
