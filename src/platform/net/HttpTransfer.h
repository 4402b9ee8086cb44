#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/net/TransferOptions.h"

#include <curl/curl.h>

#include <string>

namespace platform {

/// One transfer on the shared curl multi handle. It starts when it is made and stops when it is destroyed.
class HttpTransfer {
public:
    using Headers = OrderedMap<std::string, std::string>;

    HttpTransfer(const std::string& method, const std::string& url, const std::string& body, const Headers& headers,
        const TransferOptions& options = {});
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    static void performAll(int waitMilliseconds);

    float downloadProgress() const;
    float uploadProgress() const;

    bool isDone = false;
    int status = 0;
    /// Why the exchange broke off, in the words that the SDK's web client classifies.
    std::string error;
    /// The connection could not be made at all (the address, the connection or its security), so nothing was sent.
    bool connectFailed = false;
    std::string responseBody;
    Headers responseHeaders;
    /// Only with `TransferOptions::receivedHeaders`.
    HeaderLines receivedHeaders;

private:
    void setLimits(const TransferOptions& options);
    void setRequest(const std::string& method, const std::string& body, const Headers& headers);
    void finish(CURLcode result);
    std::string describeFailure(CURLcode result) const;
    float share(CURLINFO doneInfo, CURLINFO totalInfo) const;

    static size_t receiveBody(char* data, size_t, size_t size, void* transfer);
    static size_t receiveHeader(char* data, size_t, size_t size, void* transfer);

    CURL* easy;
    curl_slist* headerList = nullptr;
    std::string host;
    bool keepsReceivedHeaders = false;
};

} // namespace platform
