#pragma once

#include "platform/base/DataNode.h"
#include "platform/base/DateTime.h"
#include "platform/device/DeviceBridge.h"

#include <optional>

namespace platform {

/// What a network hands out to the user who has signed in.
struct AccessToken {
    std::string text;
    std::string userId;
    DateTime expires;
    List<std::string> permissions;
    std::optional<DateTime> lastRefresh;
};

/// A network's answer. The error is empty on success and after a cancellation.
struct NetworkReply {
    std::string error = {};
    std::string text = {};
    DataNode data = {};
    bool isCancelled = false;
};

/// This device's user on one of the networks that the local server plays. No real account is involved.
class LocalAccount {
public:
    using Callback = Delegate<void(const NetworkReply&)>;

    explicit LocalAccount(int network)
        : network(network)
    {
    }

    void signIn(List<std::string> permissions, Callback done);
    /// Signs in without asking if the user did in an earlier run, and has not signed out since.
    void resume(Delegate<void()> done);
    void signOut();

    /// A call in the user's name.
    void call(const std::string& operation, const DataNode& body, Callback done) const;
    /// The same for something that the user would have to agree to, which `outcome` decides.
    void ask(const std::string& operation, const DataNode& body, Callback done) const;

    std::optional<AccessToken> token;
    /// How the network shows the user who has signed in: a display name and the address of a picture.
    std::string userName;
    std::string pictureUrl;
    ServiceOutcome outcome = ServiceOutcome::Succeed;
    /// Whoever knows this text is the user. Empty stands for the device's owner.
    std::string user;

private:
    DataNode credentials() const;
    Callback adoptingToken(List<std::string> permissions, Callback done);
    std::string settingKey() const;

    int network;
};

} // namespace platform
