#pragma once

#include "platform/base/Handles.h"
#include "platform/base/OrderedMap.h"

namespace platform {

class AssetBundle;
class WebRequest;

/// Fetches a bundle from the download cache or, failing that, from its address. Dropping it abandons the download.
class BundleRequest {
public:
    static Shared<BundleRequest> fromCacheOrDownload(const std::string& url, int version);

    /// These two are done at once, and leave the cache alone.
    static Shared<BundleRequest> fromMemory(std::string bytes);
    static Shared<BundleRequest> fromFile(const std::string& path);

    const std::string& url() const { return m_url; }
    bool isDone() const;
    float progress() const;

    /// Empty unless the request has failed.
    std::string error() const;
    OrderedMap<std::string, std::string> responseHeaders() const;

    /// Unpacks what has arrived, or throws a Fault. A download is cached only once it has proved sound.
    Shared<AssetBundle> bundle();

private:
    std::string m_url;
    int m_version = 0;
    std::string m_bytes;
    std::string m_error;
    Shared<WebRequest> m_download;
    Shared<AssetBundle> m_bundle;
};

} // namespace platform
