#include "platform/device/LocalAccount.h"

#include "platform/base/Fault.h"
#include "platform/base/Format.h"
#include "platform/base/Hashes.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/engine/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/Settings.h"

namespace platform {

namespace {

NetworkReply readReply(const WebRequest& request)
{
    NetworkReply reply{.error = request.error(), .text = request.text()};
    try {
        if (!request.failed())
            reply.data = DataNode::parse(reply.text);
    } catch (const Fault&) {
        reply.error = "The network's answer cannot be read.";
    }
    return reply;
}

void deliverWhenDone(const Shared<WebRequest>& request, const LocalAccount::Callback& done)
{
    DeviceBridge::post([request, done] {
        if (!request->isDone())
            deliverWhenDone(request, done);
        else if (done)
            done(readReply(*request));
    });
}

} // namespace

void LocalAccount::signIn(List<std::string> permissions, Callback done)
{
    ask("login", credentials(), adoptingToken(std::move(permissions), std::move(done)));
}

void LocalAccount::resume(Delegate<void()> done)
{
    if (token || !Settings::has(settingKey()))
        return DeviceBridge::post(done);
    // Only the permissions are kept on the device. The token is fetched anew.
    const List<std::string> permissions = split(Settings::getString(settingKey()), ',', EmptyParts::Drop);
    call("login", credentials(), adoptingToken(permissions, [done](const NetworkReply&) { done(); }));
}

void LocalAccount::signOut()
{
    token.reset();
    userName.clear();
    pictureUrl.clear();
    Settings::remove(settingKey());
}

void LocalAccount::call(const std::string& operation, const DataNode& body, Callback done) const
{
    WebRequest::Headers headers{{"Content-Type", "application/json"}};
    if (token)
        headers.set("Authorization", "token " + token->text);
    const std::string url = std::string(WebRequest::localServer) + "/gateway/network/" + operation;
    deliverWhenDone(WebRequest::send("POST", url, body.toText(), headers), done);
}

void LocalAccount::ask(const std::string& operation, const DataNode& body, Callback done) const
{
    if (outcome == ServiceOutcome::Succeed)
        return call(operation, body, std::move(done));

    const bool isCancelled = outcome == ServiceOutcome::Cancel;
    const NetworkReply reply{.error = isCancelled ? "" : "The network is not available.", .isCancelled = isCancelled};
    if (done)
        DeviceBridge::post([done, reply] { done(reply); });
}

DataNode LocalAccount::credentials() const
{
    const std::string secret = sha256Hex("network user " + (user.empty() ? Device::uniqueId() : user));
    return DataNode::object({{"network", network}, {"secret", secret}});
}

LocalAccount::Callback LocalAccount::adoptingToken(List<std::string> permissions, Callback done)
{
    // An account belongs to a service, which outlives every request.
    return [account = this, permissions, done](const NetworkReply& reply) {
        if (const DataNode& data = reply.data; data.has("access_token")) {
            account->token = AccessToken{data["access_token"].asString(), data["user_id"].asString(),
                DateTime::fromUnixSeconds(data["expires"].asDouble()), permissions, Time::utcNow()};
            account->userName = data["name"].asString();
            account->pictureUrl = data["picture"].asString();
            Settings::setString(account->settingKey(), join(permissions, ","));
        }
        if (done)
            done(reply);
    };
}

std::string LocalAccount::settingKey() const
{
    return formatText("device.network.{0}.permissions", network);
}

} // namespace platform
