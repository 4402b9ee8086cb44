#include "features/friends/GoogleMember.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "platform/base/Format.h"

namespace casino {

void GoogleMember::createPlayerGoogleMember()
{
    const auto member = makeShared<GoogleMember>();
    member->id = SlotsPlayer::googleID();
    member->qId = Data::login->getString("player.id");
    member->isUser = true;
    member->xp = Data::login->getLong("player.experience");
    member->experienceLevel = Data::login->getInt("player.experience_level", 1);
    member->credits = Data::login->getLong("player.credits");
    SlotsPlayer::instance()->socialMember = member;
    friendPlayersAndMe.push_back(member);

    const auto describe = [&] {
        return formatText("{0} {1} G+ID:{2} QID:{3}", member->firstName, member->lastName, member->id, member->qId);
    };
    if (!indexById(member))
        logWarning("Player " + describe() + " already indexed!");
    if (!indexByQId(member))
        logWarning("Player " + describe() + " already indexed by qid!");
}

} // namespace casino
