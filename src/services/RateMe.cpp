/*
 * Decides whether to ask the player for a store rating, shows the dialog and handles the answer.
 * checkAndPrompt resets the state for a new app version, asks shouldPromptUser, records the prompt
 * and opens the dialog, whose answer comes back to rateMeDialogCallback. The time, version and
 * view count are cached in static members over the settings, so changes should go through the
 * setters to keep both in step.
 */
#include "services/RateMe.h"

#include "core/collections/Dict.h"
#include "core/game/AppSettings.h"
#include "core/game/DialogRequests.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/net/ExternalLinks.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/logging/CustomLog.h"
#include "services/StoredTime.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/SocialMember.h"

namespace casino {

namespace {

constexpr const char* lastPromptTimeKey = "lastRateMePromptTime";
constexpr const char* lastPromptVersionKey = "lastRateMePromptVersion";
constexpr const char* acceptedKey = "rateMePromptAccepted";
constexpr const char* viewCountKey = "rateMeVersionViewCount";
/// The type key of RateMeDialog, which asks the player for a rating.
constexpr const char* rateMeDialogType = "rate_me";

DateTime localNow()
{
    return Time::utcNow().toLocalTime();
}

// Writes the reason to both logs, so a prompt that did not appear can be explained.
void refuse(const std::string& reason)
{
    logInfo(reason);
    CustomLog::Log::log(reason);
}

std::string triggerName(RateMe::RateMeTrigger trigger)
{
    return toLower(enumName(trigger));
}

} // namespace

// The caches hold what is stored, which a restart within one process must read afresh.
static void forgetRateMeCaches()
{
    // An empty time also clears the cached version and view count, so this one call covers all
    // three.
    RateMe::setLastPromptDateTime(DateTime());
    RateMe::pendingPurchasePrompt = false;
    RateMe::MIN_PROMPT_LEVEL = 1;
}

REGISTER_SHUTDOWN(forgetRateMeCaches);

DateTime RateMe::lastPromptDateTime()
{
    // The default DateTime stands for "not read yet". If the stored text is empty or unreadable it
    // is also what the caller gets, and it counts as a prompt long ago.
    if (_lastPromptDateTime == DateTime()) {
        const std::string stored = Settings::getString(lastPromptTimeKey);
        if (const std::optional<DateTime> utc = StoredTime::fromFileTimeText(stored); utc && !stored.empty())
            _lastPromptDateTime = utc->toLocalTime();
    }
    return _lastPromptDateTime;
}

void RateMe::setLastPromptDateTime(DateTime value)
{
    if (value == DateTime()) {
        // Only the restart of a process comes here: it empties the caches without writing.
        _lastPromptDateTime = DateTime();
        _lastCheckedVersion.reset();
        _versionViewCount = -1;
        return;
    }
    if (value == _lastPromptDateTime)
        return;
    _lastPromptDateTime = value;
    // Stored in UTC and turned back into local time on reading, so a change of time zone keeps the
    // same moment.
    Settings::setString(lastPromptTimeKey, StoredTime::toFileTimeText(value.toUniversalTime()));
    Settings::save();
}

std::string RateMe::lastCheckedVersion()
{
    if (!_lastCheckedVersion)
        _lastCheckedVersion = Settings::getString(lastPromptVersionKey);
    return *_lastCheckedVersion;
}

void RateMe::setLastCheckedVersion(const std::string& value)
{
    if (_lastCheckedVersion == value)
        return;
    _lastCheckedVersion = value;
    Settings::setString(lastPromptVersionKey, value);
}

bool RateMe::hasPromptBeenAccepted()
{
    return Settings::getInt(acceptedKey, 0) > 0;
}

void RateMe::setHasPromptBeenAccepted(bool value)
{
    Settings::setInt(acceptedKey, value ? 1 : 0);
    Settings::save();
}

int RateMe::versionViewCount()
{
    // A negative count means that the settings have not been read yet, since 0 is a real value.
    if (_versionViewCount < 0)
        _versionViewCount = Settings::getInt(viewCountKey, 0);
    return _versionViewCount;
}

void RateMe::setVersionViewCount(int value)
{
    // Compares through the getter, which loads the stored count first. Comparing with the bare
    // member could take an unread -1 for a change.
    if (value == versionViewCount())
        return;
    _versionViewCount = value;
    Settings::setInt(viewCountKey, value);
    Settings::save();
}

bool RateMe::hasBeenPromptedThisVersion()
{
    return AppSettings::clientVersion() == lastCheckedVersion();
}

// Goes by the local calendar day, not by 24 hours: after a prompt at 23:50, one at 00:10 counts as
// a new day.
bool RateMe::hasBeenPromptedToday()
{
    return lastPromptDateTime().date() == localNow().date();
}

// Here the hours count. A prompt exactly seven days ago is still within the week, and a moment
// later it is not.
bool RateMe::hasBeenPromptedThisWeek()
{
    return !(localNow().addDays(-7) > lastPromptDateTime());
}

bool RateMe::shouldPromptDaily()
{
    const DateTime installed = AppSettings::installDateTime();
    // The cast drops the part of a day, so 2.9 days since the install count as 2. From the cut-off
    // on, prompts become weekly.
    return static_cast<int>((localNow() - installed).totalDays()) < DAILY_TO_WEEKLY_CUT_OFF;
}

// Tests the hard limits before the timing, and logs a reason for each refusal. It changes no
// stored state, so it may be called just to ask.
bool RateMe::shouldPromptUser()
{
    if (hasPromptBeenAccepted()) {
        refuse("Not prompting for rating because it has already been accepted by the user.");
        return false;
    }
    if (exceededMaxPrompts()) {
        refuse("Not prompting for rating because we have exceeded the max prompts for the user.");
        return false;
    }
    const Shared<PlayerIdentity> player = PlayerIdentity::instance();
    // A player who is not loaded yet is refused with the same reason as one whose level is too
    // low.
    if (!player || !player->socialMember || player->socialMember->experienceLevel < MIN_PROMPT_LEVEL) {
        refuse("Not prompting for rating because the player's level is too low.");
        return false;
    }
    if (!hasBeenPromptedThisVersion())
        return true;
    if (shouldPromptDaily()) {
        if (!hasBeenPromptedToday())
            return true;
        refuse("Not prompting for rating because we should prompt daily but have already prompted today.");
        return false;
    }
    if (!hasBeenPromptedThisWeek())
        return true;
    refuse("Not prompting for rating because we should prompt weekly but have already prompted this week.");
    return false;
}

// Force overrides the refusals of shouldPromptUser but not a missing store address, without which
// an accepted prompt would have nowhere to lead.
void RateMe::checkAndPrompt(RateMeTrigger trigger, bool force)
{
    // Cleared before the checks, so a pending prompt is used up even if this call is refused.
    pendingPurchasePrompt = false;
    // Has to come before shouldPromptUser: a rating accepted for an earlier version would
    // otherwise still block the prompt in the new one.
    if (lastCheckedVersion() != AppSettings::clientVersion()) {
        setVersionViewCount(0);
        setHasPromptBeenAccepted(false);
        setLastCheckedVersion(AppSettings::clientVersion());
    }
    const bool hasStoreUrl = !AppSettings::clientAppstoreURL.empty();
    // shouldPromptUser runs even when force is set, so the log can hold a refusal although the
    // dialog then appears.
    if (!hasStoreUrl || (!shouldPromptUser() && !force)) {
        logInfo(formatText("RateMe will not prompt user now.  Last prompt '{0}'", lastPromptDateTime().toString()));
        if (!hasStoreUrl)
            refuse("Not prompting for rating because the app store URL is empty.");
        return;
    }
    // Counted and dated before the dialog opens, so a prompt without an answer still uses up its
    // day or week. The first view of a version is logged as 1.
    setVersionViewCount(versionViewCount() + 1);
    setLastPromptDateTime(localNow());
    Settings::save();
    StatsManager::Instance()->LogCount(
        "dialog", "app_rating_prompt", "view", std::to_string(versionViewCount()), triggerName(trigger), "", 1);
    // The trigger goes along as the option, from which the callback reads it to log the tap under
    // the same name as the view.
    DialogRequests::show(rateMeDialogType,
        Dict::create(D::OPTION, trigger, D::CALLBACK, DialogRequests::AnswerDelegate(&rateMeDialogCallback)));
}

void RateMe::rateMeDialogCallback(const Shared<Dict>& args)
{
    // Missing arguments are taken as a "no" with the MISC trigger, so a dialog closed without an
    // answer does not count as accepted.
    const RateMeTrigger trigger = args ? args->getWithDefault(D::OPTION, RateMeTrigger::MISC) : RateMeTrigger::MISC;
    const std::string answer = args ? args->getWithDefault(D::ANSWER, std::string("no")) : "no";
    const bool accepted = answer == "yes";
    StatsManager::Instance()->LogCount("dialog", "app_rating_prompt", "tap", std::to_string(versionViewCount()),
        triggerName(trigger), accepted ? "ok" : "not_now", 1);
    if (!accepted)
        return;
    // Stored before the store opens, because the player leaves the game at that point and may not
    // come back to it.
    setHasPromptBeenAccepted(true);
    ExternalLinks::open(AppSettings::clientAppstoreURL);
}

} // namespace casino
