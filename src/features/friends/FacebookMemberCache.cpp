/*
 * Keeps one FacebookMember for each qId, so repeated rows for a player update a single shared
 * object until reset lets go of them.
 */
#include "features/friends/FacebookMemberCache.h"

#include "app/player/SlotsPlayer.h"
#include "features/friends/FacebookMember.h"

namespace casino {

Shared<FacebookMember> FacebookMemberCache::getPlayer(const std::string& qId, const std::string& fbId,
    const std::string& firstName, const std::string& lastName, int64_t score)
{
    Shared<FacebookMember> member;
    if (const Shared<FacebookMember>* known = players.find(qId))
        member = *known;
    else {
        member = makeShared<FacebookMember>(fbId, qId);
        players.set(qId, member);
    }
    if (!firstName.empty())
        member->firstName = firstName;
    if (!lastName.empty())
        member->lastName = lastName;
    member->credits = score;
    // SlotsPlayer and its socialMember must exist by now. userMember points at the same object
    // that the map holds, not at the player's socialMember.
    if (qId == SlotsPlayer::instance()->socialMember->qId)
        userMember = member;
    return member;
}

void FacebookMemberCache::reset()
{
    userMember = nullptr;
    players = {};
}

} // namespace casino
