#pragma once

#include "platform/device/OtherApps.h"
#include "sdk/net/WebMethod.h"
#include "sdk/social/FacebookResults.h"
#include "sdk/tasks/Task.h"
#include "sdk/util/Action.h"

namespace sdk {

/// The only road to the social network. Any callback may be left empty, and so may any address.
class IFacebookWrapper {
public:
    using Names = platform::List<std::string>;
    template <typename Answer>
    using Callback = std::function<void(const Answer&)>;

    virtual ~IFacebookWrapper() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    /// Null when nobody is logged in.
    virtual FacebookAccessTokenPtr CurrentAccessToken() const = 0;

    virtual void Init(const std::string& appId, Action onInitComplete) = 0;
    virtual void LogInWithReadPermissions(const Names& permissions, Callback<IFacebookLoginResult> onLoginComplete) = 0;
    virtual void LogInWithPublishPermissions(
        const Names& permissions, Callback<IFacebookLoginResult> onLoginComplete) = 0;
    virtual void API(const std::string& endpoint, WebMethod method, Callback<IFacebookGraphResult> onComplete,
        const StringMap& arguments) = 0;
    virtual void AppRequest(const std::string& message, const Names& recipients, const std::string& data,
        Callback<IFacebookAppRequestResult> onComplete, const std::string& title, std::optional<int> maxRecipients,
        const Names& excludeIds) = 0;
    virtual void ShareLink(const std::string& contentURL, const std::string& contentTitle,
        const std::string& contentDescription, const std::string& picture,
        Callback<IFacebookShareResult> onComplete) = 0;
    virtual void FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
        const std::string& linkCaption, const std::string& linkDescription, const std::string& picture,
        const std::string& mediaSource, Callback<IFacebookShareResult> onComplete) = 0;
    virtual void LogOut() = 0;

    /// API as a task.
    Task<IFacebookGraphResult> query(const std::string& endpoint, WebMethod method, const StringMap& arguments = {});

    /// A callback that completes a task with the answer.
    template <typename Answer>
    static Callback<Answer> completing(const TaskCompletionSource<Answer>& source)
    {
        return [source](const Answer& answer) { source.SetResult(answer); };
    }
};

/// The type by which packages hold the wrapper.
class FacebookWrapperBase : public IFacebookWrapper {};

} // namespace sdk
