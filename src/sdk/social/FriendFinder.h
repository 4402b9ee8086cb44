#pragma once

#include "sdk/services/Qid.h"
#include "sdk/tasks/Task.h"
#include "sdk/util/ErrorInfo.h"
#include "sdk/util/ExceptionPtr.h"
#include "sdk/util/Result.h"

namespace sdk {

/// A friend on a social network, with our ids where they are known.
struct Friend {
    sdk::Snuid Snuid;
    std::string Name;
    std::string FirstName;
    bool Installed = false;
    std::string PicUrl;
    std::optional<sdk::Qid> Qid = {};
    std::optional<Pid> PlayerId = {};
};

struct FriendListResult : Result<> {
    explicit FriendListResult(platform::List<Friend> friendList)
        : FriendList(std::move(friendList))
    {
    }

    FriendListResult(ErrorValue error, ErrorMessage message, ErrorInfoPtr innerError, ExceptionPtr exception = {});

    platform::List<Friend> FriendList;
};

/// Lists the player's friends.
class IFriendFinder {
public:
    virtual ~IFriendFinder() = default;

    /// Those who play, with their qids and player ids.
    virtual Task<FriendListResult> GetAppFriends(int limit, int offset) = 0;
    virtual Task<FriendListResult> GetInvitableFriends(int limit, int offset) = 0;
};

using FriendFinderBase = IFriendFinder;

} // namespace sdk
