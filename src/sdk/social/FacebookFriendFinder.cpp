/*
 * Reads a Facebook friend list page by page into one list of at most the requested length.
 * fetchPage queries a page and readPage collects its entries, then calls fetchPage again while
 * Facebook names a next page and the limit is not reached. The listing travels by value through
 * these callbacks, so the finder keeps no state between calls. App friends then get their Qids,
 * and through those their player ids; invitable friends are returned as read.
 */
#include "sdk/social/FacebookFriendFinder.h"

#include "platform/base/DataNode.h"
#include "sdk/identity/IdentityInfo.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/logging/Logger.h"
#include "sdk/net/Masking.h"
#include "sdk/net/WebMethod.h"
#include "sdk/services/Qid.h"
#include "sdk/util/ExceptionPtr.h"
#include "sdk/util/Snid.h"

namespace sdk {

using namespace CollectionsUtil;
using platform::List;

namespace {

using FinderLog = Log<FacebookFriendFinder>;

// The id is the one field demanded here; without it the exception rises to readPage and fails the
// whole listing.
Friend readFriend(const JsonObject& entry)
{
    // The image address sits at picture.data.url; a missing level yields a default object instead
    // of an exception.
    const JsonObject picture = GetOrDefault<JsonObject>(GetOrDefault<JsonObject>(entry, "picture"), "data");
    const Friend person{Snuid(GetStringOrThrow(entry, "id")), GetString(entry, "name"), GetString(entry, "first_name"),
        GetBool(entry, "installed"), GetString(picture, "url")};
    FinderLog::Debug("Adding Friend to result list: {0}, {1}, {2}, {3}, {4}", person.Snuid, person.Name,
        person.FirstName, person.Installed, person.PicUrl);
    return person;
}

/// Adds a page's friends, and gives the query of the next page if that is wanted.
std::optional<std::string> gather(const std::string& pageText, int limit, List<Friend>& friends)
{
    const JsonObject page = Json::tryDeserializeObject(pageText).value();
    for (const JsonValue& entry : GetObjectOrThrow<JsonList>(page, "data")) {
        // With a limit of 25, 20 friends so far and a page of 10, the first 5 are taken and the
        // rest skipped.
        if (friends.count() < limit && entry.as<JsonObject>())
            friends.push_back(readFriend(*entry.as<JsonObject>()));
    }
    if (friends.count() >= limit || !page.contains("paging"))
        return std::nullopt;

    const JsonObject& paging = GetDictionaryOrThrow(page, "paging");
    if (!paging.contains("next"))
        return std::nullopt;
    const std::string next = GetStringOrThrow(paging, "next");
    // Keeps the query string with its question mark, as fetchPage appends it to the endpoint: a
    // link ending in me/friends?limit=25&offset=25 gives ?limit=25&offset=25. Without a question
    // mark substr throws out_of_range, which readPage reports as unexpected JSON.
    return next.substr(next.find('?'));
}

List<Friend> withQids(List<Friend> friends, const MapQidsResult::Map& qids)
{
    for (Friend& person : friends) {
        // Friends without a mapping stay in the list, with no Qid.
        if (const Qid* qid = qids.find(person.Snuid)) {
            FinderLog::Trace("Setting qid {0} for Snuid {1}", *qid, person.Snuid);
            person.Qid = *qid;
        }
    }
    return friends;
}

List<Friend> withPlayerIds(List<Friend> friends, const GetPidsForPrimaryQidsResult::Map& playerIds)
{
    for (Friend& person : friends) {
        // Looked up by Qid, so a friend without one is passed over.
        if (const PidInfo* info = person.Qid ? playerIds.find(*person.Qid) : nullptr)
            person.PlayerId = info->PlayerId;
    }
    return friends;
}

} // namespace

FacebookFriendFinder::FacebookFriendFinder(std::shared_ptr<IFacebookWrapper> fb,
    std::shared_ptr<IQidsService> qidsService, std::shared_ptr<IPlayerIdService> playerIdService)
    : fb(std::move(fb))
    , qidsService(std::move(qidsService))
    , playerIdService(std::move(playerIdService))
{
}

Task<FriendListResult> FacebookFriendFinder::GetAppFriends(int limit, int offset)
{
    return list("me/friends", limit, offset)
        .CallbackAndForwardErrors(
            [self = shared_from_this()](const FriendListResult& listing) { return self->addQids(listing); });
}

Task<FriendListResult> FacebookFriendFinder::GetInvitableFriends(int limit, int offset)
{
    return list("me/invitable_friends", limit, offset);
}

Task<FriendListResult> FacebookFriendFinder::list(const std::string& endpoint, int limit, int offset)
{
    // These are sent with the first page only; later pages take theirs from Facebook's next link.
    const StringMap arguments{
        {"fields", "id,name,first_name,installed,picture"}, {"offset", toText(offset)}, {"limit", toText(limit)}};
    return fetchPage({endpoint, limit}, "", arguments);
}

Task<FriendListResult> FacebookFriendFinder::fetchPage(
    const Listing& listing, const std::string& query, const StringMap& arguments)
{
    const std::string address = listing.endpoint + query;
    return fb->query(address, WebMethod::Get, arguments)
        .CallbackAndForwardErrors([self = shared_from_this(), listing, address](const IFacebookGraphResult& page) {
            // The address can hold the query of a next link, so it is masked like the answer.
            FinderLog::Trace("Facebook API Call finished with endpoint: {0}, response: {1}", maskCredentials(address),
                maskCredentials(page.RawResult));
            return self->readPage(listing, page);
        });
}

Task<FriendListResult> FacebookFriendFinder::readPage(Listing listing, const IFacebookGraphResult& page)
{
    std::optional<std::string> nextQuery;
    try {
        if (page.Error.empty())
            nextQuery = gather(page.RawResult, listing.limit, listing.friends);
    } catch (const std::exception&) {
        // Friends gathered from earlier pages are dropped with the failure.
        return Tasks::FromResult(
            FriendListResult(page, "Unexpected JSON response from Facebook.", nullptr, ExceptionPtr::current()));
    }
    if (!nextQuery)
        return Tasks::FromResult(FriendListResult(std::move(listing.friends)));
    FinderLog::Trace("Found a next page of friends, will recurse to retrieve them.");
    // No arguments here, because the query already carries them.
    return fetchPage(listing, *nextQuery, {});
}

Task<FriendListResult> FacebookFriendFinder::addQids(const FriendListResult& listing)
{
    // Passes failures on and spares the service an empty request.
    if (!listing.IsSuccessful() || listing.FriendList.empty())
        return Tasks::FromResult(listing);
    std::vector<Snuid> snuids;
    for (const Friend& person : listing.FriendList)
        snuids.push_back(person.Snuid);

    // Copies the friends, since listing is a reference that need not outlive this call.
    const auto adopt = [self = shared_from_this(), friends = listing.FriendList](const MapQidsResult& mapping) {
        if (!mapping.IsSuccessful())
            return Tasks::FromResult(FriendListResult(nullptr, "Failed to map Snuids to Qids.", mapping.ErrorInfo()));
        return self->addPlayerIds(withQids(friends, mapping.QidMappings));
    };
    return qidsService->MapSnuidsToQids(Snid::Facebook, snuids).CallbackAndForwardErrors(adopt);
}

Task<FriendListResult> FacebookFriendFinder::addPlayerIds(const platform::List<Friend>& friends)
{
    std::vector<Qid> qids;
    for (const Friend& person : friends) {
        if (person.Qid)
            qids.push_back(*person.Qid);
    }
    // None of the friends has a Qid, so they are returned as they are, still as a success.
    if (qids.empty())
        return Tasks::FromResult(FriendListResult(friends));

    return playerIdService->GetPidsForPrimaryQids(qids).CallbackAndForwardErrors(
        [friends](const GetPidsForPrimaryQidsResult& lookup) {
            // A failed lookup fails the whole call rather than returning friends without player
            // ids.
            if (!lookup.IsSuccessful())
                return FriendListResult(nullptr, "Failed to get Pids for Qids.", lookup.ErrorInfo());
            return FriendListResult(withPlayerIds(friends, lookup.QidMappings));
        });
}

} // namespace sdk
