#pragma once

#include "platform/base/EnumNames.h"
#include "sdk/services/IServiceClient.h"

namespace sdk {

enum class AddContactError {
    Unknown = -1,
    InternalError = -2,
    InvalidEmail = -3,
    WrongAuthContext = -4,
    StatusFalse = -5
};
ENUM_NAMES(AddContactError, Unknown, InternalError, InvalidEmail, WrongAuthContext, StatusFalse);

/// Records e-mail addresses as contacts of a user.
class IEmailService {
public:
    virtual ~IEmailService() = default;
    virtual Task<Result<AddContactError>> AddContact(const SessionPtr& session, const std::string& email) = 0;
};

/// The back end's e-mail service.
class EmailServiceJson : public IEmailService {
public:
    explicit EmailServiceJson(std::shared_ptr<IServiceClient> serviceClient);
    Task<Result<AddContactError>> AddContact(const SessionPtr& session, const std::string& email) override;

private:
    std::shared_ptr<IServiceClient> serviceClient;
};

} // namespace sdk
