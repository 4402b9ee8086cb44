/*
 * Forwards calls to the platform's current SocialNetwork and converts its replies into Facebook
 * result types. The calls that yield a result go through handBack, which pairs the caller's
 * callback with a reader for the wanted type and runs both when the reply arrives. The methods use
 * no state of the wrapper itself, so login and token are read afresh from the network each time.
 */
#include "sdk/social/FacebookWrapper.h"

#include "platform/base/Log.h"
#include "platform/device/LocalAccount.h"
#include "platform/device/SocialNetwork.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/social/FacebookAccessToken.h"
#include "sdk/social/FacebookResults.h"

namespace sdk {

using platform::NetworkReply;
using platform::SocialNetwork;

namespace {

template <typename Callback, typename Read>
SocialNetwork::Callback handBack(Callback callback, Read read)
{
    return [callback, read](const NetworkReply& reply) {
        // An empty callback means that the caller wants no answer; the reply is then not converted
        // either.
        if (callback)
            callback(read(reply));
    };
}

const char* verbOf(WebMethod method)
{
    if (method == WebMethod::Post)
        return "POST";
    // Methods other than Post and Delete are sent as GET.
    return method == WebMethod::Delete ? "DELETE" : "GET";
}

// Makes an object whether or not someone is logged in, so a non-null token in a login result is no
// proof of a login. CurrentAccessToken asks first and returns null instead.
FacebookAccessTokenPtr wrapCurrentToken()
{
    return std::make_shared<FacebookWrapperAccessToken>(SocialNetwork::current().account.token);
}

FacebookLoginResult toLoginResult(const NetworkReply& reply)
{
    return {FacebookResultBase(reply), wrapCurrentToken()};
}

FacebookGraphResult toGraphResult(const NetworkReply& reply)
{
    // Kept in a variable because the list is read from the dictionary that it has parsed.
    const FacebookResultBase base(reply);
    return {base, CollectionsUtil::GetListOrDefault(base.ResultDictionary, "data")};
}

FacebookAppRequestResult toRequestResult(const NetworkReply& reply)
{
    const FacebookResultBase base(reply);
    // The request id comes from the reply's data, the recipients from the parsed text.
    return {base, reply.data["request"].asString(), CollectionsUtil::GetList<std::string>(base.ResultDictionary, "to")};
}

FacebookShareResult toShareResult(const NetworkReply& reply)
{
    return {FacebookResultBase(reply), reply.data["post_id"].asString()};
}

} // namespace

bool FacebookWrapper::IsInitialized() const
{
    return SocialNetwork::current().isInitialized;
}

bool FacebookWrapper::IsLoggedIn() const
{
    return SocialNetwork::isLoggedIn();
}

FacebookAccessTokenPtr FacebookWrapper::CurrentAccessToken() const
{
    return IsLoggedIn() ? wrapCurrentToken() : nullptr;
}

void FacebookWrapper::Init(const std::string& appId, Action onInitComplete)
{
    SocialNetwork::current().initialize({.appId = appId}, [onInitComplete] {
        if (onInitComplete)
            onInitComplete();
    });
}

void FacebookWrapper::LogInWithReadPermissions(const Names& permissions, Callback<IFacebookLoginResult> onLoginComplete)
{
    // Runs when the reply arrives, so the log line marks the end of the login, not its start.
    const auto read = [](const NetworkReply& reply) {
        platform::logInfo("ON LOGIN COMPLETE");
        return toLoginResult(reply);
    };
    SocialNetwork::current().logIn(SocialNetwork::Access::Read, permissions, handBack(onLoginComplete, read));
}

void FacebookWrapper::LogInWithPublishPermissions(
    const Names& permissions, Callback<IFacebookLoginResult> onLoginComplete)
{
    SocialNetwork::current().logIn(
        SocialNetwork::Access::Publish, permissions, handBack(onLoginComplete, toLoginResult));
}

void FacebookWrapper::API(const std::string& endpoint, WebMethod method, Callback<IFacebookGraphResult> onComplete,
    const StringMap& arguments)
{
    SocialNetwork::current().query(endpoint, verbOf(method), arguments, handBack(onComplete, toGraphResult));
}

void FacebookWrapper::AppRequest(const std::string& message, const Names& recipients, const std::string& data,
    Callback<IFacebookAppRequestResult> onComplete, const std::string& title, std::optional<int> maxRecipients,
    const Names& excludeIds)
{
    // The order differs from the parameters: excluded ids and the maximum come before data and
    // title.
    SocialNetwork::current().sendRequest(
        {message, recipients, excludeIds, maxRecipients, data, title}, handBack(onComplete, toRequestResult));
}

void FacebookWrapper::ShareLink(const std::string& contentURL, const std::string& contentTitle,
    const std::string& contentDescription, const std::string& picture, Callback<IFacebookShareResult> onComplete)
{
    // The empty arguments are recipient, caption and media source, so the link goes to the
    // player's own feed.
    FeedShare({}, contentURL, contentTitle, {}, contentDescription, picture, {}, std::move(onComplete));
}

void FacebookWrapper::FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
    const std::string& linkCaption, const std::string& linkDescription, const std::string& picture,
    const std::string& mediaSource, Callback<IFacebookShareResult> onComplete)
{
    SocialNetwork::current().share({toId, link, linkName, linkCaption, linkDescription, picture, mediaSource},
        handBack(onComplete, toShareResult));
}

void FacebookWrapper::LogOut()
{
    // Ends the network's login only; the channel's own flags are cleared by
    // FacebookChannel::Disconnect.
    SocialNetwork::current().logOut();
}

} // namespace sdk
