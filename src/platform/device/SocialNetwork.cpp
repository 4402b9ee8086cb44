/*
 * Packs each operation on the social network into a DataNode and hands it to `account`, which
 * takes over the caller's callback. Graph queries go through `account.call`, while friend requests
 * and posts go through `account.ask`. No method here checks for a login or for an earlier
 * initialize().
 */
#include "platform/device/SocialNetwork.h"

#include "platform/base/DataNode.h"

namespace platform {

void SocialNetwork::initialize(Options newOptions, Delegate<void()> done)
{
    options = std::move(newOptions);
    // The service is looked up through current() when this runs, so no `this` is captured. The
    // flag is set before `done` is called, so the callback already sees the network as
    // initialized.
    const auto finish = [done] {
        current().isInitialized = true;
        if (done)
            done();
    };
    if (options.checksStatus)
        account.resume(finish);
    else
        DeviceBridge::post(finish);
}

void SocialNetwork::logIn(Access wanted, List<std::string> permissions, Callback done)
{
    access = wanted;
    account.signIn(std::move(permissions), std::move(done));
}

void SocialNetwork::query(const std::string& path, const std::string& method,
    const OrderedMap<std::string, std::string>& form, Callback done) const
{
    DataNode body = DataNode::object({{"path", path}, {"method", method}});
    // An empty form adds no "form" entry to the body.
    for (const auto& [name, value] : form)
        body["form"][name] = value;
    account.call("graph", body, std::move(done));
}

void SocialNetwork::sendRequest(const FriendRequest& request, Callback done) const
{
    DataNode body = DataNode::object({{"message", request.message}, {"title", request.title}, {"data", request.data},
        {"to", request.to}, {"excluded", request.excluded}});
    // The test is for presence, not value: a limit of 0 is sent, and an unset one leaves the key
    // out.
    if (request.maxRecipients)
        body["max_recipients"] = *request.maxRecipients;
    account.ask("request", body, std::move(done));
}

void SocialNetwork::share(const Post& post, Callback done) const
{
    const DataNode body =
        DataNode::object({{"to", post.toId}, {"link", post.link}, {"title", post.title}, {"caption", post.caption},
            {"description", post.description}, {"picture", post.picture}, {"source", post.mediaSource}});
    account.ask("share", body, std::move(done));
}

} // namespace platform
