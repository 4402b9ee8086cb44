#pragma once

#include "sdk/services/IServiceClient.h"
#include "sdk/services/ServicesSettings.h"

namespace sdk {

enum class RegisterDeviceError { Unknown = -1, InternalError = -2, PasswordTooShort = -3 };
ENUM_NAMES(RegisterDeviceError, Unknown, InternalError, PasswordTooShort);

enum class IssueTokenError { Unknown = -1, InternalError = -2, InvalidPassword = -3 };
ENUM_NAMES(IssueTokenError, Unknown, InternalError, InvalidPassword);

/// The account that a device was given.
struct RegisterDeviceResult : Result<RegisterDeviceError> {
    RegisterDeviceResult(sdk::Qid qid, sdk::Snuid snuid)
        : Qid(std::move(qid))
        , Snuid(std::move(snuid))
    {
    }
    explicit RegisterDeviceResult(TypedErrorInfo errorInfo)
        : Result(std::move(errorInfo))
    {
    }

    sdk::Qid Qid;
    sdk::Snuid Snuid;
};

/// An access token and its end.
struct IssueTokenResult : Result<IssueTokenError> {
    IssueTokenResult(std::string token, platform::DateTime expires)
        : Token(std::move(token))
        , Expires(expires)
    {
    }
    explicit IssueTokenResult(TypedErrorInfo errorInfo)
        : Result(std::move(errorInfo))
    {
    }

    std::string Token;
    platform::DateTime Expires;
};

/// Creates accounts for devices, and issues their tokens.
class IAuthService {
public:
    virtual ~IAuthService() = default;
    virtual Task<RegisterDeviceResult> RegisterDevice(Snid snid, const std::string& password) = 0;
    virtual Task<IssueTokenResult> IssueToken(const Qid& qid, const Snuid& snuid, const std::string& password) = 0;
};

/// The back end's auth service.
class AuthService : public IAuthService {
public:
    AuthService(std::shared_ptr<IServiceClient> serviceClient, std::shared_ptr<ServicesSettings> settings)
        : serviceClient(std::move(serviceClient))
        , settings(std::move(settings))
    {
    }

    Task<RegisterDeviceResult> RegisterDevice(Snid snid, const std::string& password) override;
    Task<IssueTokenResult> IssueToken(const Qid& qid, const Snuid& snuid, const std::string& password) override;

private:
    std::shared_ptr<IServiceClient> serviceClient;
    std::shared_ptr<ServicesSettings> settings;
};

} // namespace sdk
