/*
 * Holds what the game knows about the player and the player's friends: names to show, profile
 * pictures, lookup by id, random picks and sort orders. The static lists and the two indexes are
 * shared state; addPlayer fills them for the player's own member, the find methods read the
 * indexes, and resetStaticClassData empties everything together. Pictures load in coroutines,
 * where setPicOnRenderer waits for requestPic and then puts the cached texture on a fresh
 * material.
 */
#include "services/identity/SocialMember.h"

#include "media/assets/DisplayAsset.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/routines/RoutineRunner.h"
#include "services/identity/PlayerIdentity.h"

#include <algorithm>

namespace casino {

REGISTER_RESET(SocialMember);

std::string SocialMember::anonymousName() const
{
    return Localize::text("player_anonymous_name");
}

std::string SocialMember::anonymousNonFriendName() const
{
    // Limiting the tail to the id's length keeps the subtraction from wrapping below zero: "98765"
    // gives "#8765", "12" gives "#12", and an empty id leaves just "#".
    const size_t tail = std::min<size_t>(qId.size(), 4);
    return Localize::text("anonymous") + "#" + qId.substr(qId.size() - tail);
}

Routine SocialMember::requestPic()
{
    if (isImageReady() || imageURL.empty())
        co_return;
    const Shared<WebRequest> request = WebRequest::get(imageURL);
    co_yield request;
    // Leaving early keeps `_image` empty, which is what lets a later request try the download
    // again.
    if (request->failed())
        co_return;
    _image = Texture::tryFromBytes(request->text(), imageURL);
}

Routine SocialMember::setPicOnRenderer(Ref<Renderer> renderer)
{
    if (!isImageReady())
        co_yield RoutineRunner::instance()->StartCoroutine(requestPic());
    // Both are tested after the wait, since the download may have failed and the renderer may have
    // gone in the meantime.
    if (isImageReady() && renderer)
        applyTextureToRenderer(_image, renderer);
}

void SocialMember::applyTextureToRenderer(const Shared<Texture>& tex, const Ref<Renderer>& renderer) const
{
    const Shared<Material> material = DisplayAsset::getNewRendererMaterial(renderer);
    renderer->setMaterial(material);
    material->setMainTexture(tex);
}

// The index is asked first; the player's own member is the fallback for when it has not been
// indexed. Null means that neither knows the id, or that there is no identity yet.
Shared<SocialMember> SocialMember::find(const std::string& id)
{
    if (const Shared<SocialMember>* member = _allIndexed.find(id))
        return *member;
    const Shared<PlayerIdentity> identity = PlayerIdentity::instance();
    const Shared<SocialMember> player = identity ? identity->socialMember : nullptr;
    if (player && player->id == id)
        return player;
    return nullptr;
}

Shared<SocialMember> SocialMember::findByQId(const std::string& qid)
{
    const Shared<SocialMember>* member = _allIndexedByQId.find(qid);
    return member ? *member : nullptr;
}

List<std::string> SocialMember::getqIds(const List<Shared<SocialMember>>& members)
{
    List<std::string> ids;
    for (const Shared<SocialMember>& member : members)
        ids.push_back(member->qId);
    return ids;
}

// Ids that are not numbers are left out, so the result can be shorter than the input and its
// positions need not match: "12", "abc", "7" gives 12 and 7.
List<int64_t> SocialMember::getLongqIds(const List<Shared<SocialMember>>& members)
{
    List<int64_t> ids;
    for (const Shared<SocialMember>& member : members) {
        if (const std::optional<int64_t> id = tryParseLong(member->qId))
            ids.push_back(*id);
    }
    return ids;
}

// Adds to `friendList` without clearing it, and members already there are not picked again. Asked
// for 3 with an empty list, playing friends A and B, and all friends A to D, it takes A and B in
// random order, then C or D.
void SocialMember::getRandomFriends(int numFriends, List<Shared<SocialMember>>& friendList)
{
    int appended = 0;
    // Drawing is redone until the member is new, so each source is only drawn from while it has one left.
    const auto drawFrom = [&](const List<Shared<SocialMember>>& source) {
        const auto unchosen = [&] {
            return std::ranges::any_of(source, [&](const auto& member) { return !friendList.contains(member); });
        };
        while (appended < numFriends && appended < source.count() && unchosen()) {
            Shared<SocialMember> member;
            do {
                member = source[Random::range(0, source.count())];
            } while (friendList.contains(member));
            friendList.push_back(member);
            ++appended;
        }
    };
    drawFrom(friendPlayers);
    drawFrom(allFriends);
}

// A strict ordering, as std::sort requires: equal members compare false both ways. On equal
// credits a member whose id is "-1" goes first, then qIds decide as text, so "10" comes before
// "9".
bool SocialMember::sortCredits(const Shared<SocialMember>& a, const Shared<SocialMember>& b)
{
    if (a->credits != b->credits)
        return a->credits < b->credits;
    const bool aHasNoId = a->id == "-1";
    if (aHasNoId != (b->id == "-1"))
        return aHasNoId;
    return a->qId < b->qId;
}

// Returns a sign, not a bool, so it can't be handed to a standard sort as it stands. Ties go by
// qId in descending text order.
int SocialMember::sortCreditsReverse(const Shared<SocialMember>& a, const Shared<SocialMember>& b)
{
    if (a->credits != b->credits)
        return a->credits > b->credits ? -1 : 1;
    return b->qId.compare(a->qId);
}

// Compares instead of subtracting, because a difference of 64-bit credits may not fit the int
// result.
int SocialMember::sortCreditsDesc(const Shared<SocialMember>& a, const Shared<SocialMember>& b)
{
    return a->credits == b->credits ? 0 : (a->credits > b->credits ? -1 : 1);
}

int SocialMember::sortXpDesc(const Shared<SocialMember>& a, const Shared<SocialMember>& b)
{
    return a->xp == b->xp ? 0 : (a->xp > b->xp ? -1 : 1);
}

// Compares character codes, so case matters: "Zed" sorts before "adams".
int SocialMember::sortLastName(const Shared<SocialMember>& a, const Shared<SocialMember>& b)
{
    return a->lastName.compare(b->lastName);
}

namespace {

// The lower rank comes first, and the name counts only between equal ranks: rank 1 "Young"
// precedes rank 2 "Adams".
int byRankThenName(int rankA, int rankB, const Shared<SocialMember>& a, const Shared<SocialMember>& b)
{
    return rankA != rankB ? (rankA < rankB ? -1 : 1) : SocialMember::sortLastName(a, b);
}

} // namespace

int SocialMember::sortAllFriendsRanking(const Shared<SocialMember>& a, const Shared<SocialMember>& b)
{
    return byRankThenName(a->mfsAllFriendsSortRank, b->mfsAllFriendsSortRank, a, b);
}

int SocialMember::sortLikesGamesRanking(const Shared<SocialMember>& a, const Shared<SocialMember>& b)
{
    return byRankThenName(a->mfsLikesGamesSortRank, b->mfsLikesGamesSortRank, a, b);
}

int SocialMember::sortGameFriendsRanking(const Shared<SocialMember>& a, const Shared<SocialMember>& b)
{
    return byRankThenName(a->mfsGameFriendsSortRank, b->mfsGameFriendsSortRank, a, b);
}

bool SocialMember::indexById(const Shared<SocialMember>& member)
{
    if (_allIndexed.contains(member->id))
        return false;
    _allIndexed.set(member->id, member);
    return true;
}

bool SocialMember::indexByQId(const Shared<SocialMember>& member)
{
    if (_allIndexedByQId.contains(member->qId))
        return false;
    _allIndexedByQId.set(member->qId, member);
    return true;
}

// The member is listed even if an index refuses it. The indexes are filled independently, so a
// member can be new under one id and a duplicate under the other, with a warning for each refusal.
void SocialMember::addPlayer(const Shared<SocialMember>& member, const std::string& idLabel)
{
    friendPlayersAndMe.push_back(member);
    const auto describe = [&] {
        return formatText(
            "{0} {1} {2}:{3} QID:{4}", member->firstName, member->lastName, idLabel, member->id, member->qId);
    };
    if (!indexById(member))
        logWarning("Player " + describe() + " already indexed!");
    if (!indexByQId(member))
        logWarning("Player " + describe() + " already indexed by qid!");
}

// The flag is cleared along with the lists and indexes, so that it can't report friends as
// populated when there are none. A new static container has to be added here too, or its members
// would outlive the reset.
void SocialMember::resetStaticClassData()
{
    allFriends = {};
    friendPlayers = {};
    friendsNonPlayers = {};
    friendPlayersAndMe = {};
    _allIndexed = {};
    _allIndexedByQId = {};
    isFriendsPopulated = false;
}

} // namespace casino
