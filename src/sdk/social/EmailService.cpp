#include "sdk/social/EmailService.h"

#include "sdk/json/CollectionsUtil.h"
#include "sdk/net/WebMethod.h"
#include "sdk/services/ExtractResponse.h"

namespace sdk {

namespace {

const ErrorTable<AddContactError> addContactErrors{
    {"email.108|Error: Invalid email contact", AddContactError::InvalidEmail},
    {"auth.forbidden|The api call 'email.addcontact' was not made in the correct auth context.",
        AddContactError::WrongAuthContext},
};

Result<AddContactError> readStatus(const JsonObject& reply)
{
    using Outcome = Result<AddContactError>;
    return CollectionsUtil::GetBoolOrThrow(reply, "status") ? Outcome::Success()
                                                            : Outcome::Error(AddContactError::StatusFalse);
}

} // namespace

EmailServiceJson::EmailServiceJson(std::shared_ptr<IServiceClient> serviceClient)
    : serviceClient(std::move(serviceClient))
{
}

Task<Result<AddContactError>> EmailServiceJson::AddContact(const SessionPtr& session, const std::string& email)
{
    Log<EmailServiceJson>::Info("Add email {0} to qid {1} ", email, session->Qid);
    return serviceClient->RequestJson("/email/addContact", WebMethod::Post, JsonObject{{"email", email}}, session)
        .CallbackAndForwardErrors(ServiceUtils::extracting(addContactErrors, readStatus));
}

} // namespace sdk
