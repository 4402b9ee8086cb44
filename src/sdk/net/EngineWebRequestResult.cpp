#include "platform/base/Strings.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/net/BasicWebResponse.h"
#include "sdk/net/EngineWebRequest.h"
#include "sdk/net/LegacyWebRequestWrapper.h"
#include "sdk/net/NSURLError.h"
#include "sdk/util/StringUtil.h"

namespace sdk {

using enum NSURLError;

namespace {

constexpr int statusOk = 200;
constexpr int firstErrorStatus = 400;
constexpr int badGateway = 502;
constexpr int gatewayTimeout = 504;
constexpr size_t statusDigits = 3;

bool isSecureConnectionCode(NSURLError code)
{
    return code >= NSURLErrorClientCertificateRejected && code <= NSURLErrorSecureConnectionFailed;
}

WebError kindOfCode(NSURLError code)
{
    switch (code) {
    case NSURLErrorBadURL:
    case NSURLErrorUnsupportedURL:
        return WebError::BadRequest;
    case NSURLErrorTimedOut:
        return WebError::Timeout;
    case NSURLErrorCannotFindHost:
    case NSURLErrorDNSLookupFailed:
        return WebError::NoDns;
    case NSURLErrorCannotConnectToHost:
    case NSURLErrorNetworkConnectionLost:
    case NSURLErrorNotConnectedToInternet:
        return WebError::NoInternet;
    default:
        return isSecureConnectionCode(code) ? WebError::SslError : WebError::UnknownError;
    }
}

bool mayPass(WebError kind, int status)
{
    using enum WebError;
    return (status >= badGateway && status <= gatewayTimeout) || kind == NetworkingError || kind == ProgressTimeout
        || kind == Timeout || kind == NoDns || kind == NoInternet;
}

/// The number of a line such as "HTTP/1.1 404 Not Found", or of a bare number.
int statusOfLine(const std::string& line)
{
    const auto words = platform::split(line, ' ', platform::EmptyParts::Drop);
    return StringUtil::ParseInt(line.starts_with("HTTP") && words.count() > 1 ? words[1] : line, 0);
}

std::shared_ptr<IWebResponse> plainResponse(const LegacyWebRequestWrapper& transfer)
{
    const std::string error = transfer.error();
    int status = 0;
    if (const std::string* line = transfer.responseHeaders().find("STATUS"))
        status = statusOfLine(*line);
    else if (error.size() > statusDigits + 1 && error[statusDigits] == ':')
        status = StringUtil::ParseInt(error.substr(0, statusDigits), 0);
    return std::make_shared<BasicWebResponse>(
        status, error.empty() ? transfer.text() : "", std::nullopt, transfer.responseHeaders());
}

std::shared_ptr<IWebResponse> unwrappedResponse(const JsonObject& envelope)
{
    using namespace CollectionsUtil;
    const JsonValue data = GetObject(envelope, "data");
    return std::make_shared<BasicWebResponse>(GetInt(envelope, "statusCode"),
        data.as<std::string>() ? *data.as<std::string>() : Json::Serialize(data), std::nullopt,
        GetDictionaryOrDefault<std::string>(envelope, "headers"));
}

} // namespace

WebResult EngineWebRequest::GetResult(const LegacyWebRequestWrapper& transfer)
{
    const std::string error = transfer.error();
    std::shared_ptr<IWebResponse> response;
    if (!error.empty() || !ApiGateway::serves(url)) {
        response = plainResponse(transfer);
    } else if (const std::optional<JsonObject> envelope = Json::tryDeserializeObject(transfer.text())) {
        response = unwrappedResponse(*envelope);
    } else {
        // Something in between has answered, such as a hotspot's login page.
        response = std::make_shared<BasicWebResponse>(0, "", std::nullopt, StringMap());
        return {shared_from_this(), response, false, WebError::UnknownError, CorruptResponse};
    }

    const int status = response->Status();
    WebError kind = GetWebError(error);
    if ((kind == WebError::UnknownError || status >= firstErrorStatus) && status != 0 && status != statusOk)
        kind = WebError::Status;
    if (kind == WebError::None)
        return {shared_from_this(), response};
    return {shared_from_this(), response, mayPass(kind, status), kind, error.empty() ? ErrorMessage() : error};
}

int EngineWebRequest::ParseiOSErrorCodeFromErrorString(std::string_view error)
{
    constexpr int noCode = static_cast<int>(NSURLErrorUnknown);
    const size_t comma = error.find(',');
    return comma == std::string_view::npos ? noCode : StringUtil::ParseInt(error.substr(0, comma), noCode);
}

WebError EngineWebRequest::GetWebError(std::string_view error)
{
    if (error.empty())
        return WebError::None;
    if (const NSURLError code{ParseiOSErrorCodeFromErrorString(error)}; code < NSURLErrorUnknown)
        return kindOfCode(code);

    if (error == NoDns || error.starts_with(NoDnsPre) || error.starts_with(DnsTimeoutPre)
        || error.starts_with(DnsAndroidPre))
        return WebError::NoDns;
    if (error == NoInternet || error == NoInternet2 || error == NoInternet3 || error.starts_with(NoInternetAndroid))
        return WebError::NoInternet;
    if (error == ClientTimeout || error.starts_with(ClientTimeoutAndroid))
        return WebError::Timeout;
    return error == ConnectionLost ? WebError::NetworkingError : WebError::UnknownError;
}

bool EngineWebRequest::IsRetryableLowLevelNetworkError(std::string_view error)
{
    switch (const NSURLError code{ParseiOSErrorCodeFromErrorString(error)}) {
    case NSURLErrorUnknown:
        return error == ConnectionLost || error == SslHandshakeErrorIos || error.starts_with(SslHandshakeErrorAndroid1)
            || error.starts_with(SslHandshakeErrorAndroid2);
    case NSURLErrorCannotFindHost:
    case NSURLErrorCannotConnectToHost:
    case NSURLErrorNetworkConnectionLost:
    case NSURLErrorDNSLookupFailed:
    case NSURLErrorResourceUnavailable:
    case NSURLErrorNotConnectedToInternet:
    case NSURLErrorUserCancelledAuthentication:
    case NSURLErrorUserAuthenticationRequired:
        return true;
    default:
        return isSecureConnectionCode(code);
    }
}

} // namespace sdk
