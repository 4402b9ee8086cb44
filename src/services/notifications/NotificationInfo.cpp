/*
 * Holds the catalogue of notification messages by type and fills the placeholders of their texts.
 * addInfo() builds the shared static list, the lookups walk it in order, and getRandomMessage()
 * has the manager populate it first. getNotificationMessage() does not read the list: it starts
 * from a localization key and takes its values from settings, friends and the daily bonus.
 */
#include "services/notifications/NotificationInfo.h"

#include "media/text/Localize.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/storage/Settings.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/SocialMember.h"
#include "services/notifications/NotificationLinks.h"
#include "services/notifications/NotificationManager.h"

#include <algorithm>

namespace casino {

namespace {

int streakDay()
{
    const Shared<PlayerIdentity> player = PlayerIdentity::instance();
    return player ? player->dailyBonusDay() : 0;
}

} // namespace

bool NotificationInfo::getNotificationMessage(const std::string& keyName, std::string& message)
{
    // Cleared first and written only at the end, so a false result leaves the message empty, not
    // half filled.
    message.clear();
    if (keyName.empty())
        return false;
    std::string text = Localize::text(keyName);
    if (containsText(text, "(last_slot)")) {
        const std::optional<std::string> game = NotificationLinks::gameName(Settings::getString("lastSlotGame"));
        if (!game)
            return false;
        text = replaceAll(text, "(last_slot)", *game);
    }
    if (containsText(text, "(random_friend)")) {
        const List<Shared<SocialMember>>& friends = SocialMember::friendPlayers;
        if (friends.empty())
            return false;
        // The result is used as an index, so the upper bound has to be exclusive. The empty list
        // is ruled out above.
        text = replaceAll(text, "(random_friend)", friends[Random::range(0, friends.count())]->firstName);
    }
    const int day = streakDay();
    // Day 3 gives multiplier 4 and 4 days left. Day 0, also used when there is no player, gives 2
    // and 7; day 6 gives 7 and 2, as days left never falls below 2.
    text = replaceAll(text, "(multiplier)", std::to_string(day > 0 ? day + 1 : 2));
    text = replaceAll(text, "(days_left)", std::to_string(std::max(7 - day, 2)));
    message = text;
    return true;
}

void NotificationInfo::addInfo(
    const std::string& nType, const std::string& nKey, const std::string& nMessage, const Shared<JSON>& nOptions)
{
    Shared<NotificationInfo> info = findByType(nType);
    if (!info) {
        info = makeShared<NotificationInfo>();
        info->notifType = nType;
        _allNotifications.push_back(info);
    }
    // Within a type the first message with a key wins; a later one is ignored even if its text or
    // options differ.
    for (const NotificationMessage& known : info->messages) {
        if (known.key == nKey)
            return;
    }
    info->messages.push_back({nType, nKey, nMessage, nOptions});
}

Shared<NotificationInfo> NotificationInfo::findByType(const std::string& nType)
{
    for (const Shared<NotificationInfo>& info : _allNotifications) {
        if (info->notifType == nType)
            return info;
    }
    return nullptr;
}

List<NotificationMessage> NotificationInfo::getAllMessagesOfType(const std::string& nType)
{
    const Shared<NotificationInfo> info = findByType(nType);
    return info ? info->messages : List<NotificationMessage>();
}

NotificationMessage NotificationInfo::getRandomMessage(const std::string& nType)
{
    // Must come before the lookup, as a pick can be asked for before any pause has filled the
    // catalogue.
    NotificationManager::Instance()->populateNotifications();
    const Shared<NotificationInfo> info = findByType(nType);
    if (!info || info->messages.empty())
        return {};
    return info->messages[Random::range(0, info->messages.count())];
}

bool NotificationInfo::hasMessage(const std::string& key)
{
    // Searches all types, whereas addInfo() checks for duplicates only within one.
    for (const Shared<NotificationInfo>& info : _allNotifications) {
        for (const NotificationMessage& message : info->messages) {
            if (message.key == key)
                return true;
        }
    }
    return false;
}

} // namespace casino
