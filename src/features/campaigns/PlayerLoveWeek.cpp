/*
 * Runs the love week from server messages, with all its state in static fields. `init` registers
 * `processData` for the day data and `getData` asks for it, at most once per cooldown. Each
 * message replaces the stored day, clears the player's markers if a new run has begun, then opens
 * the day's dialog if it is due and brings the lobby slides into line. The screenshot upload is a
 * separate path: capture, request a url, then open the dialog with it.
 */
#include "features/campaigns/PlayerLoveWeek.h"

#include "core/data/CustomPlayerData.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/PlayerLoveWeekAction.h"
#include "features/campaigns/PlayerLoveWeekCongratsDialog.h"
#include "features/campaigns/PlayerLoveWeekDialog.h"
#include "features/campaigns/PlayerLoveWeekHighlightsDialog.h"
#include "features/campaigns/ScreenshotDialog.h"
#include "features/promotions/carousel/CarouselData.h"
#include "media/bundles/AssetBundleManager.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/engine/Random.h"
#include "platform/render/Screen.h"
#include "server/Server.h"
#include "services/experiments/ExperimentLinks.h"
#include "services/experiments/ExperimentWrapper.h"

#include <set>

namespace casino {

REGISTER_RESET(PlayerLoveWeek);
// A hook of its own, because `resetStaticClassData` leaves `checkDataTimer` alone.
REGISTER_SHUTDOWN(PlayerLoveWeek::forgetCooldown);

namespace {

// Both the number of highlights expected and the number of community ids drawn.
constexpr int THREE = 3;

// Asks only about the experiment; `isActive` also looks at the day.
bool isEventOn()
{
    return ExperimentWrapper::PlayerLoveWeek::isInExperiment();
}

/// The day data may come again while the day's dialog waits to open, for instance with fresh figures; the dialog
/// then reads them as it opens, and is not lined up a second time.
bool isOnItsWay(const std::string& dialogKey)
{
    const Held<Dialog> dialogs = Dialog::instance();
    // Covers the stages a dialog can be in: open, queued, or still downloading. The dialog manager
    // may be absent, hence the test before its use.
    return Dialog::findOpenDialogOfType(dialogKey) || ToDoList::isDialogQueued(dialogKey)
        || (dialogs && dialogs->isDownloadingFor(dialogKey));
}

} // namespace

void PlayerLoveWeek::init()
{
    // Players outside the experiment get neither the event handler nor the theme's bundle.
    if (!isEventOn())
        return;
    Server::registerEventDelegate(DATA_EVENT, &PlayerLoveWeek::processData, true);
    AssetBundleManager::cache(formatText(ASSET_BUNDLE_FORMAT, currentTheme()), false);
}

void PlayerLoveWeek::getData()
{
    if (!isEventOn())
        return;
    if (checkDataTimer && !checkDataTimer->isExpired())
        return;
    // Starts before the request goes out, so the cooldown runs whatever the reply turns out to be.
    checkDataTimer = makeShared<GameTimer>(CHECK_DATA_COOLDOWN);
    PlayerLoveWeekAction::getPlayerLoveWeekData();
}

void PlayerLoveWeek::processData(Shared<JSON> data)
{
    AssetBundleManager::cache(SOUND_BUNDLE, true);

    // Day 0 is a real day, so a missing day has to be -1, which `isActive` turns down.
    currentDay = data->getInt("day_data.day", -1);
    shareCount = data->getInt("day_data.share_count", 0);
    communityIds = data->getStringArray("day_data.community_uids");
    openGraphUrl = data->getString("day_data.open_graph_url");

    // Highlights are optional in a message. Without them, those from an earlier message stay in
    // place.
    if (const Shared<JSON> highlights = data->getJSON("highlights"); highlights && highlights->isValid()) {
        memberSinceYear = highlights->getInt("member_since", 0);
        List<std::string> friends = highlights->getStringArray("helpful_friend_uids");
        // A list with a single empty text means no friends, and becomes an empty list so that
        // nobody looks up an empty id.
        if (friends.count() == 1 && friends[0].empty())
            friends.clear();
        helpfulFriendIds = std::move(friends);
        highlightOpenGraphUrl = highlights->getString("open_graph_url");
        // Collected in a local list that then replaces the old one, so a repeated message does not
        // pile up memories.
        List<LoveWeekMemory> memories;
        for (const Shared<JSON>& memory : highlights->getJsonArray("memories"))
            memories.push_back({memory->getString("type"), memory->getString("value"), memory->getString("title")});
        highlightMemories = std::move(memories);
        // A wrong number is logged but the list is kept; `favoriteGame` checks the count again
        // before it reads.
        if (highlightMemories->count() != THREE)
            logError("PlayerLoveWeek -- processData -- did not recieve the correct number of memories.");
    }

    const int startDate = Data::liveData->getInt("PLAYER_LOVE_START_DATE", 0);
    // A different start date means a new run of the event, so the markers of the last run are
    // cleared. Otherwise a player who last saw day 3 would miss the dialog on day 3 of the new
    // run. This has to happen before `shouldAutoShowDialog` reads the marker.
    if (startDate != CustomPlayerData::getInt(CustomPlayerData::PLAYER_LOVE_WEEK_CURRENT_START, -1)) {
        CustomPlayerData::setValue(CustomPlayerData::PLAYER_LOVE_WEEK_CURRENT_START, startDate);
        CustomPlayerData::setValue(CustomPlayerData::PLAYER_LOVE_WEEK_LAST_DAY_REWARD_COLLECTED, -1);
        CustomPlayerData::setValue(CustomPlayerData::PLAYER_LOVE_WEEK_LAST_DAY_SEEN_DIALOG, -1);
    }

    if (shouldAutoShowDialog())
        showDailyDialog();
    // Runs for inactive days too, as that is when the slides have to be taken down.
    checkCarousels();
}

int PlayerLoveWeek::eventLength()
{
    // Read once and then kept, with -1 meaning not read yet. Without live data the answer is 0,
    // and that is kept as well until the reset.
    if (_eventLength < 0)
        _eventLength = Data::liveData ? Data::liveData->getInt("PLAYER_LOVE_DAY_COUNT", 0) : 0;
    return _eventLength;
}

std::string PlayerLoveWeek::currentTheme()
{
    return ExperimentWrapper::PlayerLoveWeek::themeName();
}

bool PlayerLoveWeek::isActive()
{
    // Both ends count: a length of 8 covers days 0 to 8. Day 8 then lies past LAST_DAILY_DAY and
    // brings the congratulations.
    return isEventOn() && currentDay >= 0 && currentDay <= eventLength();
}

bool PlayerLoveWeek::shouldAutoShowDialog()
{
    // The fallback of -1 never equals an active day, so a player without a marker gets the dialog.
    return isActive()
        && CustomPlayerData::getInt(CustomPlayerData::PLAYER_LOVE_WEEK_LAST_DAY_SEEN_DIALOG, -1) != currentDay;
}

void PlayerLoveWeek::showDailyDialog()
{
    if (currentDay < 0)
        return;
    const std::string theme = currentTheme();
    // Picks the key by the same day ranges as the calls below: 0 for highlights, 1 to 7 for the
    // daily dialog, 8 onwards for congratulations. Change both together, or the check would look
    // for the wrong dialog.
    const char* prefix = currentDay == 0 ? PlayerLoveWeekHighlightsDialog::DIALOG_KEY_PREFIX
        : currentDay <= LAST_DAILY_DAY   ? PlayerLoveWeekDialog::DIALOG_KEY_PREFIX
                                         : PlayerLoveWeekCongratsDialog::DIALOG_KEY_PREFIX;
    if (isOnItsWay(prefix + theme))
        return;
    if (currentDay == 0)
        PlayerLoveWeekHighlightsDialog::showDialog(favoriteGame(), true);
    else if (currentDay <= LAST_DAILY_DAY)
        PlayerLoveWeekDialog::showDialog(true);
    else
        PlayerLoveWeekCongratsDialog::showDialog(true);
}

std::string PlayerLoveWeek::favoriteGame()
{
    // Reads the first memory only from a full set of three, and otherwise gives an empty key.
    return highlightMemories && highlightMemories->count() == THREE ? (*highlightMemories)[0].value : std::string();
}

std::optional<List<std::string>> PlayerLoveWeek::getRandomCommunityIds()
{
    // The draw below keeps going until it has three different ids, so a list with fewer would never let it end.
    const List<std::string> ids = communityIds.value_or(List<std::string>());
    // The set counts different ids: a, a, b, c passes with three, while a, a, b has only two and
    // is refused.
    if (std::set<std::string>(ids.begin(), ids.end()).size() < THREE) {
        logError("PlayerLoveWeek -- getCommunityIds -- not enough community Ids being sent.");
        return std::nullopt;
    }
    List<std::string> drawn;
    while (drawn.count() < THREE) {
        const std::string& id = ids[platform::Random::range(0, ids.count())];
        // A repeated draw is dropped and the loop tries again.
        if (!drawn.contains(id))
            drawn.push_back(id);
    }
    return drawn;
}

std::string PlayerLoveWeek::getThemeReward()
{
    // Day 3 reads "PLAYER_LOVE_REWARDKEY_DAY3", and a missing key gives an empty text. Live data
    // must be loaded by then.
    return Data::liveData->getString(formatText(REWARD_KEY_LIVE_DATA_FORMAT, currentDay), "");
}

std::string PlayerLoveWeek::getThemeImage()
{
    const List<std::string> images = ExperimentWrapper::PlayerLoveWeek::eventImages();
    // The day is used directly as the index, so day 1 takes the second image. Day 0 and days
    // beyond the list have none.
    return currentDay >= 1 && images.hasIndex(currentDay) ? images[currentDay] : std::string();
}

bool PlayerLoveWeek::isDailyRewardValid()
{
    // The text "none" marks a day without a reward. The stored day blocks only itself: after
    // collecting on day 3, day 4 is open again.
    return getThemeReward() != "none"
        && CustomPlayerData::getInt(CustomPlayerData::PLAYER_LOVE_WEEK_LAST_DAY_REWARD_COLLECTED, 0) != currentDay;
}

void PlayerLoveWeek::checkCarousels()
{
    if (isActive())
        activateCarousels();
    else
        deactivateCarousels();
}

void PlayerLoveWeek::activateCarousels()
{
    for (const char* action : {CAROUSEL_ACTION_DAILY, CAROUSEL_ACTION_HIGHLIGHTS}) {
        // Searches only inactive slides, so calling this with each message leaves those already
        // showing alone.
        if (const Shared<CarouselData> slide = CarouselData::findInactiveByAction(action); slide && slide->getIsValid())
            slide->activate(true);
    }
}

void PlayerLoveWeek::deactivateCarousels()
{
    for (const char* action : {CAROUSEL_ACTION_DAILY, CAROUSEL_ACTION_HIGHLIGHTS}) {
        if (const Shared<CarouselData> slide = CarouselData::findActiveByAction(action))
            slide->deactivate();
    }
}

void PlayerLoveWeek::takeScreenshot()
{
    // Saved under the fixed name that `uploadUrlCallback` later hands to the dialog, so each
    // capture uses the same path.
    platform::Screen::captureToFile(platform::Files::joinPath(platform::Device::filesFolder(), SCREENSHOT_FILENAME));
    PlayerLoveWeekAction::getPlayerLoveWeekUploadUrl();
}

void PlayerLoveWeek::uploadUrlCallback(Shared<JSON> data)
{
    // An ordinary step of the upload, so it is information rather than an error.
    logInfo(formatText("PlayerLoveWeek -- uploadUrlCallback -- data: {0}", data->toString()));
    const std::string url = data->getString("url");
    // The dialog needs somewhere to upload to, so without a url it stays closed and the reply is
    // logged.
    if (!url.empty())
        ScreenshotDialog::showDialog(SCREENSHOT_FILENAME, url);
    else
        logError(
            formatText("PlayerLoveWeek -- uploadUrlCallback -- did not get a url back in data: {0}", data->toString()));
}

void PlayerLoveWeek::resetStaticClassData()
{
    currentDay = 0;
    shareCount = 0;
    communityIds.reset();
    openGraphUrl.clear();
    // Makes `eventLength` read the live data afresh.
    _eventLength = -1;
    memberSinceYear = 0;
    helpfulFriendIds.reset();
    // An empty list rather than no list; `favoriteGame` gives an empty key for both.
    highlightMemories = List<LoveWeekMemory>();
    highlightOpenGraphUrl.clear();
}

void PlayerLoveWeek::forgetCooldown()
{
    // Without a timer, the next `getData` asks the server at once.
    checkDataTimer = nullptr;
}

// Defined here so that callers of `ExperimentLinks` can get the length without including this
// class.
int ExperimentLinks::loveWeekLength()
{
    return PlayerLoveWeek::eventLength();
}

} // namespace casino
