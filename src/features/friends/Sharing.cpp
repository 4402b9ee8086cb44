/*
 * Builds the texts of a share, captures the screen to a file and opens the native share sheet once
 * that file can be read as a picture. shareGameEventWithScreenShot settles the texts and the link
 * at once, then starts a coroutine that spans several frames. isExecuting ties the two together:
 * calls made while it is set return without doing anything.
 */
#include "features/friends/Sharing.h"

#include "app/GameState.h"
#include "app/native/NativeBindings.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "lobby/data/LobbyGame.h"
#include "media/text/Localize.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/engine/Time.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Routine.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"

namespace casino {

REGISTER_RESET(Sharing);

std::string Sharing::DEFAULT_URL = "https://store.example/casino";

void Sharing::resetStaticClassData()
{
    isExecuting = false;
}

bool Sharing::isAvailable()
{
    return ExperimentWrapper::NativeMobileSharing::isInExperiment();
}

namespace {

std::string storeLink()
{
    if (!Data::liveData)
        return Sharing::DEFAULT_URL;
    return Data::liveData->getString("NATIVE_SHARE_SHEET", Sharing::DEFAULT_URL, Sharing::DEFAULT_URL);
}

float shareDelay()
{
    return Data::liveData ? Data::liveData->getFloat("NATIVE_SHARE_SCREEN_CAP_DELAY", 0) : 0;
}

/// Whether the file holds a picture yet.
bool canReadBack(const std::string& path)
{
    // A file can exist before it is fully written, so its bytes must decode as a texture to count.
    const std::optional<std::string> bytes = Files::read(path);
    return bytes && Texture::tryFromBytes(*bytes, Sharing::SCREENSHOT_FILENAME) != nullptr;
}

} // namespace

void Sharing::shareGameEventWithScreenShot(const std::string& subjectKey, const std::string& eventName,
    const std::string& body, const std::string& bodyKey, const std::string& statFamily, const std::string& srcGame)
{
    if (isExecuting)
        return;
    std::string gameName = srcGame;
    if (gameName.empty() && GameState::game())
        gameName = GameState::game()->name;

    // Arguments go by position: with an event name {0} is the event and {1} the game, without one
    // the game is {0}. The texts behind both keys must fit the form their caller uses.
    Localize::Arguments arguments;
    if (!eventName.empty())
        arguments.push_back(FormatArgument(eventName));
    arguments.push_back(FormatArgument(gameName));
    const std::string subject = Localize::text(subjectKey, false, false, false, arguments);
    const std::string text = body.empty() ? Localize::text(bodyKey, false, false, false, arguments) : body;

    if (!statFamily.empty()) {
        StatsManager::Instance()->LogCount("dialog", statFamily, StatsManager::getGameTheme(),
            srcGame.empty() ? StatsManager::getGameName() : srcGame, "view", "share_sheet", 1);
    }
    // Set before the coroutine starts, so a second tap cannot begin a share that deletes and
    // rewrites the same file.
    isExecuting = true;
    RoutineRunner::instance()->StartCoroutine(waitForCaptureScreenThenShare(subject, text, storeLink()));
}

Routine Sharing::waitForCaptureScreenThenShare(std::string subject, std::string body, std::string storeURL)
{
    const std::string path = Files::joinPath(Device::filesFolder(), SCREENSHOT_FILENAME);
    // The file name is the same for each share, so a leftover picture would pass canReadBack at
    // once and the old screen would be shared.
    Files::remove(path);
    // Let the frame that asked finish drawing, so that the picture shows it.
    co_yield nullptr;
    Screen::captureToFile(path);
    bool loaded = false;
    // The limit is on the time spent waiting, so that a capture that never comes gives up when it says.
    const double start = Time::preciseRealTime();
    // Tries are 0.25 seconds apart for at most 10 seconds, so about 40 in all.
    while (!loaded && Time::preciseRealTime() - start < CAPTURE_TIME_LIMIT) {
        loaded = canReadBack(path);
        if (!loaded)
            co_yield RuxoWaitForSeconds(CAPTURE_POLL_INTERVAL);
    }
    const float delay = shareDelay();
    if (delay > 0)
        co_yield RuxoWaitForSeconds(delay);
    if (loaded)
        NativeBindings::ShareContent(subject, body, SCREENSHOT_FILENAME, storeURL);
    // Reached after a timeout too, so a failed capture does not block later shares.
    isExecuting = false;
}

} // namespace casino
