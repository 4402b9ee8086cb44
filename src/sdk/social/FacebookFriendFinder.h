/*
 * Declares a finder that reads Facebook's paged friend lists and adds Qids and player ids to app
 * friends. Its callbacks use shared_from_this, so an instance has to be owned by a shared_ptr
 * before a list is requested.
 */
#pragma once

#include "sdk/identity/PlayerIdService.h"
#include "sdk/identity/QidsService.h"
#include "sdk/social/FriendFinder.h"
#include "sdk/social/IFacebookWrapper.h"

namespace sdk {

/// Reads the social network's friend lists page by page.
class FacebookFriendFinder : public FriendFinderBase, public std::enable_shared_from_this<FacebookFriendFinder> {
public:
    FacebookFriendFinder(std::shared_ptr<IFacebookWrapper> fb, std::shared_ptr<IQidsService> qidsService,
        std::shared_ptr<IPlayerIdService> playerIdService);
    Task<FriendListResult> GetAppFriends(int limit, int offset) override;
    Task<FriendListResult> GetInvitableFriends(int limit, int offset) override;

private:
    // What one request carries from page to page.
    struct Listing {
        std::string endpoint;
        // Caps the whole listing, and is also the page size asked for at first.
        int limit;
        platform::List<Friend> friends = {};
    };

    Task<FriendListResult> list(const std::string& endpoint, int limit, int offset);
    Task<FriendListResult> fetchPage(const Listing& listing, const std::string& query, const StringMap& arguments);
    Task<FriendListResult> readPage(Listing listing, const IFacebookGraphResult& page);
    Task<FriendListResult> addQids(const FriendListResult& listing);
    // Expects the Qids to be filled in already; friends without one are kept but not looked up.
    Task<FriendListResult> addPlayerIds(const platform::List<Friend>& friends);

    std::shared_ptr<IFacebookWrapper> fb;
    std::shared_ptr<IQidsService> qidsService;
    std::shared_ptr<IPlayerIdService> playerIdService;
};

} // namespace sdk
