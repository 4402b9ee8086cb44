#pragma once

#include "economy/http/QorvexEconomyHeaders.h"

#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace economy {

/// A failure that the response's reader reports.
class QorvexEconomyHTTPException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The answer to a request: its status line, headers and body, the body exactly as it came.
class QorvexEconomyResponse {
public:
    /// The body; the first read takes it out of the buffer, and every read gives what it took.
    const std::string& Bytes();
    void SetBytes(std::string bytes);
    /// The body decoded in the charset that "Content-Type" names, UTF-8 when it names none or one not known here.
    std::string Text();
    /// Adds to the body as it is read.
    void WriteOutput(const char* buffer, size_t count);

    void AddHeader(std::string_view name, std::string value) { headers.Add(name, std::move(value)); }
    void SetHeader(std::string_view name, std::string value) { headers.Set(name, std::move(value)); }
    QorvexEconomyHeaders::Values& GetHeaders(std::string_view name) { return headers.GetAll(name); }
    platform::List<std::string> AvailableHeaders() const { return headers.Keys(); }
    std::string GetHeader(std::string_view name) { return headers.Get(name); }

    /// Takes the status line and the headers just read, and works out the marks they give.
    void ReadStatusAndHeaders(
        std::string_view statusLine, const platform::List<std::pair<std::string, std::string>>& lines);

    int status = 200;
    std::string message = "OK";
    float progress = 0;
    bool chunked = false;
    /// The answer's Content-Encoding is gzip; the body is never decoded.
    bool zipped = false;
    /// The answer carries an Etag.
    bool cacheable = false;
    QorvexEconomyHeaders headers;

private:
    std::mutex outputLock;
    std::string output;
    std::optional<std::string> bytes;
};

} // namespace economy
