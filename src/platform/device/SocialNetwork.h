#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/device/DeviceBridge.h"
#include "platform/device/LocalAccount.h"

namespace platform {

/// The device's link to the social network: login, graph queries, requests to friends and posts.
class SocialNetwork {
public:
    using Callback = LocalAccount::Callback;

    static constexpr int networkNumber = 1;

    struct Options {
        std::string appId;
        bool usesCookies = true;
        bool isLogging = true;
        /// Whether a login of an earlier run is taken up again.
        bool checksStatus = true;
        bool parsesMarkup = false;
        bool hasFrictionlessRequests = true;
        std::string locale = "en_US";
    };

    /// Without recipients, the network chooses among the user's friends.
    struct FriendRequest {
        std::string message;
        List<std::string> to;
        List<std::string> excluded;
        std::optional<int> maxRecipients;
        std::string data;
        std::string title;
    };

    struct Post {
        std::string toId = {};
        std::string link = {};
        std::string title = {};
        std::string caption = {};
        std::string description = {};
        std::string picture = {};
        std::string mediaSource = {};
    };

    enum class Access { Read, Publish };

    static SocialNetwork& current() { return DeviceBridge::service<SocialNetwork>(); }
    static bool isLoggedIn() { return current().account.token.has_value(); }

    void initialize(Options newOptions, Delegate<void()> done);
    void logIn(Access wanted, List<std::string> permissions, Callback done);

    void logOut() { account.signOut(); }

    /// The method is "GET", "POST" or "DELETE".
    void query(const std::string& path, const std::string& method, const OrderedMap<std::string, std::string>& form,
        Callback done) const;

    /// The reply has "request" and "to".
    void sendRequest(const FriendRequest& request, Callback done) const;

    /// The reply has "post_id".
    void share(const Post& post, Callback done) const;

    LocalAccount account{networkNumber};
    Options options;
    bool isInitialized = false;
    Access access = Access::Read;
};

} // namespace platform
