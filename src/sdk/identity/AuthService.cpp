#include "sdk/identity/AuthService.h"

#include "sdk/json/CollectionsUtil.h"
#include "sdk/services/ExtractResponse.h"
#include "sdk/util/TimeUtil.h"

namespace sdk {

using namespace CollectionsUtil;
using ServiceUtils::extracting;

namespace {

const ErrorTable<RegisterDeviceError> registerDeviceErrors{
    {"auth.invalidPassword|The password must be at least 7 characters", RegisterDeviceError::PasswordTooShort},
};

const ErrorTable<IssueTokenError> issueTokenErrors{
    {"auth.invalidPassword|Invalid userId or password", IssueTokenError::InvalidPassword},
};

RegisterDeviceResult readAccount(const JsonObject& reply)
{
    return {Qid(GetStringOrThrow(reply, "qid")), Snuid(GetStringOrThrow(reply, "userId"))};
}

IssueTokenResult readToken(const JsonObject& reply)
{
    return {GetStringOrThrow(reply, "token"), TimeUtil::TimestampToDateTime(GetLongOrThrow(reply, "expires"))};
}

} // namespace

Task<RegisterDeviceResult> AuthService::RegisterDevice(Snid snid, const std::string& password)
{
    const JsonObject body{{"snid", static_cast<int>(snid)}, {"password", password}};
    return serviceClient->RequestJson("auth/registerDevice", WebMethod::Post, body)
        .CallbackAndForwardErrors(extracting(registerDeviceErrors, readAccount));
}

Task<IssueTokenResult> AuthService::IssueToken(const Qid& qid, const Snuid& snuid, const std::string& password)
{
    const JsonObject body{{"appId", settings->QorvexAppId}, {"password", password}, {"userId", snuid}, {"qid", qid}};
    return serviceClient->RequestJson("auth/issueToken", WebMethod::Post, body)
        .CallbackAndForwardErrors(extracting(issueTokenErrors, readToken));
}

} // namespace sdk
