#pragma once

#include "sdk/net/WebResult.h"
#include "sdk/util/Exception.h"

namespace sdk {

/// An error that a service reported.
class ServiceException : public Exception {
public:
    ServiceException(const std::string& category, const std::string& msg, StringMap responseHeaders)
        : Exception("Service error: " + category + " - " + msg)
        , ServiceMessage(msg)
        , ErrorCategory(category)
        , ResponseHeaders(std::move(responseHeaders))
    {
    }

    std::string ServiceMessage;
    std::string ErrorCategory;
    StringMap ResponseHeaders;
};

/// A server that could not be reached.
class ConnectException : public Exception {
public:
    ConnectException(WebError error, const std::string& msg, int errorCode)
        : Exception(platform::formatText(
              "Failed to connect to server: {0}, error code: {1}, message: {2}", error, errorCode, msg))
    {
    }
};

} // namespace sdk
