#include "features/friends/FacebookMember.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"

namespace casino {

// TODO(friends): the names, the indexes and the reports. This is only what action batches need.
void FacebookMember::createPlayerFacebookMember()
{
    const auto member = makeShared<FacebookMember>();
    member->id = Data::login->getString("init.fb_id", "-1");
    member->qId = Data::login->getString("player.id");
    member->xp = Data::login->getLong("player.experience");
    member->experienceLevel = Data::login->getInt("player.experience_level", 1);
    member->credits = Data::login->getLong("player.credits");
    SlotsPlayer::instance()->socialMember = member;
}

} // namespace casino
