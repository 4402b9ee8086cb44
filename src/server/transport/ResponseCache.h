#pragma once

#include "server/transport/RequestTimer.h"

namespace casino {

class JSON;

/// The stored reply to one request: a data file, and a version file with the address, the hash and the format.
///
/// Nothing that goes wrong here fails the request.
class ResponseCache {
public:
    /// With an empty name, or one that could lead out of the folder, it stores and finds nothing.
    ResponseCache(const std::string& name, std::string requestUrl, RequestTimer timer);

    /// The reply if it can be trusted. Otherwise the files are deleted.
    Shared<JSON> load() const;
    /// `source` is the text, or the binary form, that the reply was parsed from.
    void store(const Shared<JSON>& reply, const std::string& source, bool isBinary) const;

private:
    Shared<JSON> read() const;
    Shared<JSON> readText(const std::string& storedHash) const;
    Shared<JSON> readBinary(const std::string& storedHash) const;
    void writeText(const std::string& text) const;
    void writeBinary(const std::string& bytes, const std::string& format) const;
    bool writeFiles(const std::string& data, const std::string& hash, const std::string& format) const;
    std::string hashOfText(const std::string& text) const;

    std::string requestUrl;
    RequestTimer timer;
    std::string desiredCacheFormat;
    std::string versionPath;
    std::string dataPath;
};

} // namespace casino
