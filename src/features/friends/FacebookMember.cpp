/*
 * Builds members from the login data, from a pair of ids or from the server's friend records, and
 * supplies their names and picture addresses. createPlayerFacebookMember makes the player's own
 * member and hangs it on SlotsPlayer, where the two-id constructor later looks to recognise the
 * player. populateAll turns each friend record into a member and files it in the inherited shared
 * lists and indexes. Picture addresses are worked out in the constructors, so graphEndpoint has to
 * be set before those members are made.
 */
#include "features/friends/FacebookMember.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "features/friends/GoogleMember.h"
#include "lobby/MainLobby.h"
#include "platform/base/Format.h"
#include "platform/net/WebRequest.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/services/QorvexConstants.h"
#include "sdk/services/QorvexConstantsGame.h"

namespace casino {

FacebookMember::FacebookMember(const std::string& id, const std::string& qId)
{
    this->id = id;
    this->qId = qId;
    imageURL = getImageUrl(id);
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    const Shared<SocialMember> me = player ? player->socialMember : nullptr;
    // The qId decides whether this is the player, whatever the other id is. The names are copied,
    // so later changes to the player's member do not reach this one.
    if (me && me->qId == qId) {
        firstName = me->firstName;
        if (!dynamic_cast<GoogleMember*>(me.get()))
            lastName = me->lastName;
    } else if (id == "-1") {
        // An id of "-1" has no account behind it, so the member gets an anonymous name, and the
        // address built above from "-1" is thrown away.
        firstName = anonymousNonFriendName();
        imageURL.clear();
    }
}

FacebookMember::FacebookMember(const Shared<JSON>& member, bool isGamePlayer, bool isInvitableFriend)
{
    this->isGamePlayer = isGamePlayer;
    // The key "id" means different things in the two kinds of record. For an invitable friend it
    // is the network id and qId is left unset; for an active friend the network id is under
    // "fb_id" and "id" fills qId. Only the invitable record brings its own picture address.
    if (isInvitableFriend) {
        id = member->getString("id");
        if (const Shared<JSON> picture = member->getJSON("picture"))
            imageURL = picture->getString("data.url");
    } else {
        id = member->getString("fb_id");
        qId = member->getString("id");
        imageURL = getImageUrl(id);
        questCollectibles = member->getInt("quest_current_milestone");
    }
    // Invitable friends can be sent anything until the server says otherwise.
    const bool flagDefault = isInvitableFriend;
    firstName = member->getString("first_name");
    lastName = member->getString("last_name");
    likesGames = member->getBool("likes_games", flagDefault);
    canSendCredits = member->getBool("can_send_credits", flagDefault);
    canSendBonus = member->getBool("can_send_gift_bonus", flagDefault);
    canSendInvite = member->getBool("can_invite", flagDefault);
    canAskForCredits = member->getBool("can_ask_for_credits", flagDefault);
    canSendCharms = member->getBool("can_send_charm", flagDefault);
    xp = member->getLong("experience");
    experienceLevel = member->getInt("experience_level", 1);
    vipLevel = member->getInt("vip_level");
    credits = member->getLong("credits");
    playedGame = member->getString("other_games");
    mfsAllFriendsSortRank = member->getInt("mfs_all_friends");
    mfsLikesGamesSortRank = member->getInt("mfs_likes_games");
    mfsGameFriendsSortRank = member->getInt("mfs_game_friends");
}

bool FacebookMember::showsAnonymousName() const
{
    // Two cases hide the name: the player's own member while the player is anonymous, and a first
    // name equal to BLANK_USER_NAME, which createPlayerFacebookMember stores when the login data
    // has no first name.
    return (SlotsPlayer::isAnonymous() && isUser) || firstName == BLANK_USER_NAME;
}

std::string FacebookMember::fullName() const
{
    return showsAnonymousName() ? anonymousName() : firstName + " " + lastName;
}

std::string FacebookMember::firstNameLastInitial() const
{
    return showsAnonymousName() ? anonymousName() : CommonText::firstNameLastInitial(firstName, lastName);
}

Routine FacebookMember::requestName()
{
    if (didFailNameRequest)
        co_return;
    const std::string url = graphEndpoint + sdk::QorvexConstants::FbGraphVersion + id;
    const Shared<WebRequest> request = WebRequest::get(url);
    // The routine waits here for the reply. Names are written only after a good one, so a caller
    // such as FacebookFriendInfo::showMember must still cope with an empty firstName afterwards.
    co_yield request;
    if (request->failed()) {
        logError("Error requesting facebook info: " + request->error() + "\n" + url);
        didFailNameRequest = true;
        co_return;
    }
    const Shared<JSON> names = JSON::parse(request->text());
    // A reply that is not valid JSON is treated like a failed request: the names stay as they were
    // and this member does not ask again.
    if (!names->isValid()) {
        logError("Invalid facebook json: " + request->text());
        didFailNameRequest = true;
        co_return;
    }
    firstName = names->getString("first_name");
    lastName = names->getString("last_name");
}

std::string FacebookMember::getImageUrl(const std::string& facebookId)
{
    if (graphEndpoint.empty())
        return {};
    return graphEndpoint + sdk::QorvexConstants::FbGraphVersion + facebookId + "/picture?height=100&width=100";
}

void FacebookMember::createPlayerFacebookMember()
{
    // Data::login and the SlotsPlayer instance must both exist before this call. Without a network
    // id in the login data the member gets "-1".
    const auto member =
        makeShared<FacebookMember>(Data::login->getString("init.fb_id", "-1"), Data::login->getString("player.id"));
    SlotsPlayer::instance()->socialMember = member;
    member->isUser = true;
    // These assignments replace the names that the constructor chose. If the login has no first
    // name, "Blank" makes fullName and firstNameLastInitial return the anonymous name.
    member->firstName = Data::login->getString("player.first_name", BLANK_USER_NAME);
    member->lastName = Data::login->getString("player.last_name", BLANK_USER_NAME);
    member->xp = Data::login->getLong("player.experience");
    member->experienceLevel = Data::login->getInt("player.experience_level", 1);
    member->credits = Data::login->getLong("player.credits");
    addPlayer(member, "FBID");
    if (!member->id.empty() && member->id != "0") {
        StatsManager::Instance()->LogAssociate(
            "fb_connect", sdk::QorvexConstantsGame::deviceAdvertisingID(), member->id);
        Crittercism::SetUsername(member->id);
        Crittercism::SetValue("FacebookId", member->id);
    }
    logInfo(
        formatText("Created player fb member: {0}, {1}, {2}", member->firstName, member->lastName, member->credits));
}

void FacebookMember::populateAll(Shared<JSON> jsonData)
{
    // Nothing changes on null data: the lists stay as they are, isFriendsPopulated is not set and
    // the lobby is not refreshed.
    if (!jsonData) {
        logWarning("FacebookMember.populateAll() was provided null jsonData");
        return;
    }
    for (const Shared<JSON>& record : jsonData->getJsonArray("active_friends")) {
        const auto member = makeShared<FacebookMember>(record, true, false);
        // The lists share one object, so a change to the member shows in all of them. They are
        // only appended to, and the player's own member is not added to friendPlayersAndMe here.
        friendPlayers.push_back(member);
        friendPlayersAndMe.push_back(member);
        allFriends.push_back(member);
        const std::string name = member->firstName + " " + member->lastName;
        // A false result means the id was already taken. That is only logged; the member stays in
        // the lists it has just joined.
        if (!indexById(member))
            logInfo("Multiple friend found with the name of:" + name + " with id of " + member->id);
        if (!indexByQId(member))
            logWarning("Multiple friend found with the name of:" + name + " with qId of " + member->qId);
    }
    // Invitable friends come after the active ones, so a person in both arrays is already indexed
    // as active when the second record is reached. They are not indexed by qId, since their
    // records set none.
    for (const Shared<JSON>& record : jsonData->getJsonArray("invitable_friends")) {
        const auto member = makeShared<FacebookMember>(record, false, true);
        friendsNonPlayers.push_back(member);
        allFriends.push_back(member);
        if (!indexById(member))
            logWarning(formatText("FB invitable friend {0} {1} FBID:{2} QID:{3} already indexed as active",
                member->firstName, member->lastName, member->id, member->qId));
    }
    // Set once both arrays are stored and before the lobby is told, so its refresh runs with the
    // flag and the lists complete.
    isFriendsPopulated = true;
    if (const auto lobby = MainLobby::instance())
        lobby->refreshFriendsList();
}

} // namespace casino
