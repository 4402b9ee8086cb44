/*
 * Reads a prize from JSON and pays it to the player according to its type. The amount stays text
 * until it is needed, and text that is not a number counts as 0.
 */
#include "features/campaigns/MissionReward.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "platform/base/Strings.h"
#include "server/Server.h"

namespace casino {

MissionReward::MissionReward(const JSON& data)
    : type(data.getString("definition"))
    , value(data.getString("count"))
    , game(data.getString("games"))
    , charm(data.getString(CHARMS))
{
}

void MissionReward::collect(const std::string& campaignReason, PrizeSource source) const
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // The type is joined on without a separator, so the campaign's reason has to bring its own.
    const std::string reason = campaignReason + type;
    if (type == "credits")
        player->credits->collect(credits(), source, reason);
    else if (type == "xp")
        player->xp->add(tryParseLong(value).value_or(0), reason);
    else if (type == "vip_point")
        player->addVIPPoints(tryParseInt(value).value_or(0));
    else if (type != GAME_UNLOCK && type != "level" && type != CHARMS)
        logError(reason + " is not handled.");
}

int64_t MissionReward::credits() const
{
    // Gives 0 for other types, so a caller can add up mixed rewards: credits of "1500" and xp of
    // "200" make 1500.
    return type == "credits" ? tryParseLong(value).value_or(0) : 0;
}

} // namespace casino
