/*
 * Unpacks server replies into text and packs text for sending. A text reply is sorted by its first
 * character: 'c' leads a base64 deflate stream, and anything else has to be a JSON object once
 * trimmed. Bad replies are logged and come back empty, or as nullopt from the gzip path, while
 * fromBase64 fails without a log.
 */
#include "server/Server.h"

#include "core/json/Secrets.h"
#include "platform/base/Compression.h"
#include "platform/base/Encoding.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace casino {

namespace {

constexpr char deflatedReplyMark = 'c';
constexpr const char* damagedStream = "the stream is damaged, cut short or too large";

std::string inflateReply(std::string_view base64)
{
    const std::optional<std::string> bytes = platform::fromBase64(base64);
    // Bytes that are not base64 skip the decompressor, and the log below tells from bytes which
    // step failed.
    std::optional<std::string> text = bytes ? decompressBytes(*bytes, Compression::Deflate) : std::nullopt;
    if (!text)
        logError(std::string("Invalid deflated stream from server: ") + (bytes ? damagedStream : "not base64"));
    return std::move(text).value_or("");
}

} // namespace

std::string Server::decompressResponse(const std::string& response)
{
    if (response.empty()) {
        logError("Null server response.");
        return {};
    }
    if (response.front() == deflatedReplyMark)
        return inflateReply(std::string_view(response).substr(1));

    std::string text = trim(response);
    if (text.starts_with('{'))
        return text;

    constexpr int longestQuote = 2000;
    // The quote is cut to length and masked, as an unrecognized reply can still hold secrets.
    logError(formatText("Unrecognized server response data: {0}", maskSecrets(utf16Prefix(text, longestQuote))));
    return {};
}

std::optional<std::string> Server::decompressGzipResponse(const std::string& bytes)
{
    std::optional<std::string> plain = decompressBytes(bytes, Compression::Gzip);
    if (!plain)
        logError(formatText("Invalid gzip stream from server: {0}", damagedStream));
    return plain;
}

// The result has no leading mark, unlike a deflated reply.
std::string Server::compressString(const std::string& text)
{
    return toBase64(compressBytes(text, Compression::Deflate));
}

std::string Server::toBase64(const std::string& text)
{
    return platform::toBase64(text);
}

std::string Server::fromBase64(const std::string& text)
{
    return platform::fromBase64(text).value_or("");
}

} // namespace casino
