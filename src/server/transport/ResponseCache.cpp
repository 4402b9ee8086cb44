/*
 * Keeps a server reply on disk as a pair of files and gives it back while address, format and hash
 * still match. load reads the version file first and then checks the data file against it, while
 * store picks a format and writes both. The private readers and writers report trouble by throwing
 * or with null, and load and store turn that into a missing or unsaved entry.
 */
#include "server/transport/ResponseCache.h"

#include "core/game/AppSettings.h"
#include "core/json/JSON.h"
#include "core/web/FileCache.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "server/Server.h"
#include "server/transport/MD5Encode.h"
#include "server/transport/RequestTimer.h"

namespace casino {

namespace {

constexpr const char* textFormat = "0";
constexpr const char* utf8BinaryFormat = "1";
constexpr const char* utf16BinaryFormat = "2";

bool isBinaryFormat(const std::string& format)
{
    return format == utf8BinaryFormat || format == utf16BinaryFormat;
}

// An empty file is treated like a missing one, since neither can hold a reply. The exception ends
// up in load, which then deletes the pair.
std::string readFile(const std::string& path)
{
    std::optional<std::string> contents = Files::read(path);
    if (!contents || contents->empty())
        throw Fault(Files::nameOf(path) + " is empty or unreadable");
    return std::move(*contents);
}

} // namespace

// When it returns early both paths stay empty, which load and store take as the sign that caching
// is off.
ResponseCache::ResponseCache(const std::string& name, std::string requestUrl, RequestTimer timer)
    : requestUrl(std::move(requestUrl))
    , timer(std::move(timer))
    , desiredCacheFormat(AppSettings::JSON_CACHE_FORMAT)
{
    // A name can be a game key, which comes from the server.
    if (!Files::isSafeName(name) || FileCache::path().empty())
        return;
    versionPath = FileCache::path() + name + ".version";
    dataPath = FileCache::path() + name + ".data";
}

Shared<JSON> ResponseCache::load() const
{
    if (dataPath.empty() || !Files::exists(versionPath) || !Files::exists(dataPath))
        return nullptr;
    try {
        // A null from read means the entry does not fit, and an exception means it could not be
        // read. Both lead to the deletion below, so a bad entry is not tried again on the next
        // load.
        if (const Shared<JSON> reply = read(); reply && reply->isValid())
            return reply;
    } catch (const std::exception& failure) {
        logWarning("Failed reading cache for " + requestUrl + "  Error: " + failure.what());
    }
    Files::remove(dataPath);
    Files::remove(versionPath);
    return nullptr;
}

Shared<JSON> ResponseCache::read() const
{
    const List<std::string> lines = split(readFile(versionPath), '\n');
    if (lines.count() < 2)
        throw Fault("the version file has no hash");

    // The lines are the address, the hash and the format. A version file with two lines has no
    // format and counts as text.
    const std::string format = lines.hasIndex(2) ? lines[2] : textFormat;
    // An entry stored in another format is dropped even if its data is intact. A change of the
    // desired format therefore empties the cache bit by bit, as entries are loaded.
    if (lines[0] != requestUrl || format != desiredCacheFormat)
        return nullptr;
    if (format == textFormat)
        return readText(lines[1]);
    return isBinaryFormat(format) ? readBinary(lines[1]) : nullptr;
}

Shared<JSON> ResponseCache::readText(const std::string& storedHash) const
{
    const std::string text = timer.time("LoadTCache", [&] { return readFile(dataPath); });
    const std::string hash = timer.time("MD5LTCache", [&] { return hashOfText(text); });
    // The hash is compared before parsing, so damaged text does not reach the parser. Text that
    // starts with neither a brace nor a bracket is refused too.
    if (hash != storedHash || !(text.starts_with('{') || text.starts_with('[')))
        return nullptr;
    return timer.time("JsonifyLTCache", [&] { return JSON::parse(text); });
}

// The hash covers the bytes alone, without the address and salt that hashOfText adds. It has to
// stay in step with writeBinary.
Shared<JSON> ResponseCache::readBinary(const std::string& storedHash) const
{
    const std::string bytes = timer.time("LoadBCache", [&] { return readFile(dataPath); });
    if (timer.time("MD5LBCache", [&] { return MD5Encode::encode(bytes); }) != storedHash)
        return nullptr;
    return timer.time("JsonifyLBCache", [&] { return JSON::fromBinary(bytes); });
}

// Needs a reply that is not null. The source is written as it came where its form suits the
// format, and otherwise the reply is encoded anew.
void ResponseCache::store(const Shared<JSON>& reply, const std::string& source, bool isBinary) const
{
    // The login reply is never read back, and its key must not lie about on the device.
    if (dataPath.empty() || reply->findString("session.access_key"))
        return;

    const std::string format = isBinary && isBinaryFormat(desiredCacheFormat) ? utf8BinaryFormat : desiredCacheFormat;
    const JSON::Format encoding = format == utf8BinaryFormat ? JSON::Format::UTF8 : JSON::Format::UNICODE;
    try {
        // With "2" wanted and a text reply, the third branch encodes the reply as UNICODE. With
        // "0" wanted and a binary reply, no branch applies and nothing is written.
        if (format == textFormat && !isBinary)
            writeText(source);
        else if (isBinaryFormat(format) && isBinary)
            writeBinary(source, format);
        else if (isBinaryFormat(format))
            writeBinary(timer.time("ToBin", [&] { return reply->toBinary(encoding, requestUrl); }), format);
    } catch (const std::exception& failure) {
        logWarning("Failed writing cache for " + requestUrl + "  Format: " + format + "  Error: " + failure.what());
    }
}

void ResponseCache::writeText(const std::string& text) const
{
    const std::string hash = timer.time("MD5STCache", [&] { return hashOfText(text); });
    if (!timer.time("SaveTCache", [&] { return writeFiles(text, hash, textFormat); }))
        throw Fault("cannot write " + dataPath);
}

void ResponseCache::writeBinary(const std::string& bytes, const std::string& format) const
{
    const std::string hash = timer.time("MD5SBCache", [&] { return MD5Encode::encode(bytes); });
    if (!timer.time("SaveBCache", [&] { return writeFiles(bytes, hash, format); }))
        throw Fault("cannot write " + dataPath);
}

bool ResponseCache::writeFiles(const std::string& data, const std::string& hash, const std::string& format) const
{
    // The version goes first: an interruption then leaves a hash that does not match, and the next load cleans up.
    return Files::write(versionPath, formatText("{0}\n{1}\n{2}", requestUrl, hash, format))
        && Files::write(dataPath, data);
}

// Mixing in the address ties the text to its request: the same text stored for another address
// gives another hash. Changing the recipe makes the stored text entries fail their check.
std::string ResponseCache::hashOfText(const std::string& text) const
{
    return MD5Encode::encode(text + requestUrl + Server::SALT());
}

} // namespace casino
