/*
 * Gathers the answer to a request and turns it into values that callers can use.
 * ReadStatusAndHeaders takes in the header part, SetBytes or WriteOutput fill a buffer under a
 * lock, and the first call to Bytes moves that buffer into its final place. The body therefore has
 * to be complete before Bytes or Text is called, because later writes reach only the buffer.
 */
#include "economy/http/QorvexEconomyResponse.h"

#include "platform/base/Strings.h"

namespace economy {

namespace {

/// Latin-1 bytes as UTF-8.
std::string fromLatin1(std::string_view bytes)
{
    std::string text;
    for (const char byte : bytes) {
        // Codes from 0x80 up need two bytes: 0xE9 becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            text += byte;
        } else {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

} // namespace

const std::string& QorvexEconomyResponse::Bytes()
{
    std::lock_guard lock(outputLock);
    if (!bytes)
        bytes = std::exchange(output, {});
    return *bytes;
}

void QorvexEconomyResponse::SetBytes(std::string body)
{
    std::lock_guard lock(outputLock);
    output = std::move(body);
}

void QorvexEconomyResponse::WriteOutput(const char* buffer, size_t count)
{
    std::lock_guard lock(outputLock);
    output.append(buffer, count);
}

std::string QorvexEconomyResponse::Text()
{
    std::string charset;
    // In "text/html; charset=ISO-8859-1" the second part starts with a space, which the inner
    // split drops; what follows "charset=" is then lower-cased to "iso-8859-1".
    for (const std::string& part : platform::split(headers.Get("Content-Type"), ';', platform::EmptyParts::Drop)) {
        for (const std::string& word : platform::split(part, ' ', platform::EmptyParts::Drop)) {
            if (word.starts_with("charset="))
                charset = platform::toLower(word.substr(8));
        }
    }
    const std::string& body = Bytes();
    if (charset == "iso-8859-1" || charset == "latin1" || charset == "latin-1")
        return fromLatin1(body);
    // UTF-8 and ASCII read as they are, and so does a charset that this client does not know, rather than losing
    // the answer.
    return body;
}

void QorvexEconomyResponse::ReadStatusAndHeaders(
    std::string_view statusLine, const platform::List<std::pair<std::string, std::string>>& lines)
{
    // "HTTP/1.1 404 Not Found" gives four parts, and those from the third on are joined again as
    // "Not Found". The number is not read here: the caller sets the status.
    const platform::List<std::string> parts = platform::split(statusLine, ' ');
    message.clear();
    for (size_t index = 2; index < parts.size(); ++index)
        message += (index == 2 ? "" : " ") + parts[index];
    headers.Clear();
    for (const auto& [name, value] : lines)
        headers.Add(name, value);
    cacheable = !headers.Get("Etag").empty();
    chunked = platform::toLower(headers.Get("Transfer-Encoding")) == "chunked";
    zipped = platform::toLower(headers.Get("Content-Encoding")) == "gzip";
    progress = 1;
}

} // namespace economy
