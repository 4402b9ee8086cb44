/*
 * Evaluates single condition tokens that restrict who gets a message and when. passes() tries the
 * known tokens in turn, and for those with an argument after() cuts off the prefix and the rest is
 * compared with the player, device group, client version or local time. A token that matches
 * nothing passes, so a misspelt one does not restrict anything.
 */
#include "features/promotions/motd/MOTDTokens.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "platform/base/DataNode.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/base/Regex.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "services/RateMe.h"
#include "services/identity/SocialMember.h"

namespace casino {

namespace {

// An exact match of the prefix gives an empty string, not nullopt, which lets callers tell a token
// without an argument from a different token.
std::optional<std::string> after(const std::string& token, std::string_view prefix)
{
    return token.starts_with(prefix) ? std::optional(token.substr(prefix.size())) : std::nullopt;
}

std::string withoutBrackets(const std::string& text)
{
    return trim(text, "[]");
}

// Fixed-width fields from year down to second make text order equal time order, so stamps can be
// compared as strings.
std::string localStamp()
{
    return Time::utcNow().toLocalTime().toString("yyyyMMddHHmmss");
}

} // namespace

bool MOTDTokens::passes(const std::string& token)
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    if (token == "-loggedin" || token == "-anonymous")
        return SlotsPlayer::isAnonymous() == (token == "-anonymous");
    if (token == "-freeplayer" || token == "-paidplayer")
        return player->isPayerMobile == (token == "-paidplayer");
    if (token == "-ifnotrated")
        return !RateMe::hasPromptBeenAccepted();
    // "-level" without a range passes, but a malformed range fails. Level 1 is assumed while there
    // is no social member.
    if (const auto range = after(token, "-level"))
        return range->empty() || inRange(*range, player->socialMember ? player->socialMember->experienceLevel : 1);
    if (const auto range = after(token, "-viplevel"))
        return range->empty() || inRange(*range, player->vipNewLevel);
    if (const auto group = after(token, "-idfa"))
        return *group == toText(getIDFAGroup());
    if (const auto number = after(token, "-minversion")) {
        const std::optional<int> lowest = tryParseInt(*number);
        if (!lowest)
            logError("Invalid MOTD argument: " + token);
        // Only the last dotted part of the version counts: for 1.2.345, "-minversion300" passes
        // and "-minversion400" fails. An unparsable part counts as 0.
        return lowest && *lowest <= tryParseInt(split(Glb::clientVersion(), '.').back()).value_or(0);
    }
    if (const auto stamp = after(token, "-timestart"))
        return localStamp() >= withoutBrackets(*stamp);
    // The empty case needs its own test, because no stamp sorts before an empty string.
    if (const auto stamp = after(token, "-timeend"))
        return withoutBrackets(*stamp).empty() || localStamp() <= withoutBrackets(*stamp);
    return true;
}

// Both bounds are inclusive: "[5:10]" accepts 5 and 10 but not 11. Parts after the second are
// ignored, and an unparsable bound fails.
bool MOTDTokens::inRange(const std::string& range, int value)
{
    const List<std::string> bounds = split(withoutBrackets(range), ':');
    if (bounds.count() < 2)
        return false;
    const std::optional<int> lowest = tryParseInt(bounds[0]);
    const std::optional<int> highest = tryParseInt(bounds[1]);
    return lowest && highest && *lowest <= value && value <= *highest;
}

} // namespace casino
