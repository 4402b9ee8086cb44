#pragma once

#include "platform/device/LocalAccount.h"

#include <memory>

namespace sdk {

/// A user's login with the social network.
class FacebookAccessToken {
public:
    virtual ~FacebookAccessToken() = default;

    virtual std::string TokenString() const = 0;
    virtual platform::DateTime ExpirationTime() const = 0;
    virtual platform::List<std::string> Permissions() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::optional<platform::DateTime> LastRefresh() const = 0;
};

using FacebookAccessTokenPtr = std::shared_ptr<const FacebookAccessToken>;

/// The device's token. Without one, everything reads as empty.
class FacebookWrapperAccessToken : public FacebookAccessToken {
public:
    explicit FacebookWrapperAccessToken(std::optional<platform::AccessToken> token)
        : AccessToken(std::move(token))
    {
    }

    std::string TokenString() const override { return tokenOrEmpty().text; }
    platform::DateTime ExpirationTime() const override { return tokenOrEmpty().expires; }
    platform::List<std::string> Permissions() const override { return tokenOrEmpty().permissions; }
    std::string UserId() const override { return tokenOrEmpty().userId; }
    std::optional<platform::DateTime> LastRefresh() const override { return tokenOrEmpty().lastRefresh; }

    std::optional<platform::AccessToken> AccessToken;

private:
    platform::AccessToken tokenOrEmpty() const { return AccessToken.value_or(platform::AccessToken()); }
};

} // namespace sdk
