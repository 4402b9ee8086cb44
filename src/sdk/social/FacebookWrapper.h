#pragma once

#include "platform/device/OtherApps.h"
#include "sdk/net/WebMethod.h"
#include "sdk/social/IFacebookWrapper.h"

namespace sdk {

/// Passes calls on to the device's social network, and gives its answers the SDK's types.
class FacebookWrapper : public FacebookWrapperBase {
public:
    bool IsInitialized() const override;
    bool IsLoggedIn() const override;
    FacebookAccessTokenPtr CurrentAccessToken() const override;
    void Init(const std::string& appId, Action onInitComplete) override;
    void LogInWithReadPermissions(const Names& permissions, Callback<IFacebookLoginResult> onLoginComplete) override;
    void LogInWithPublishPermissions(const Names& permissions, Callback<IFacebookLoginResult> onLoginComplete) override;
    void API(const std::string& endpoint, WebMethod method, Callback<IFacebookGraphResult> onComplete,
        const StringMap& arguments) override;
    void AppRequest(const std::string& message, const Names& recipients, const std::string& data,
        Callback<IFacebookAppRequestResult> onComplete, const std::string& title, std::optional<int> maxRecipients,
        const Names& excludeIds) override;
    void ShareLink(const std::string& contentURL, const std::string& contentTitle,
        const std::string& contentDescription, const std::string& picture,
        Callback<IFacebookShareResult> onComplete) override;
    void FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
        const std::string& linkCaption, const std::string& linkDescription, const std::string& picture,
        const std::string& mediaSource, Callback<IFacebookShareResult> onComplete) override;
    void LogOut() override;
};

} // namespace sdk
