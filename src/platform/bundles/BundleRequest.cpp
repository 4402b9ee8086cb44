/*
 * Gets a bundle's bytes from the cache, a download, memory or a file, and unpacks them. A request
 * without m_download has nothing to wait for, so it counts as done from the start. For a download,
 * callers watch isDone() and error() before calling bundle(), which does not wait by itself.
 */
#include "platform/bundles/BundleRequest.h"

#include "platform/base/Files.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/net/DownloadCache.h"
#include "platform/net/WebRequest.h"

namespace platform {

Shared<BundleRequest> BundleRequest::fromCacheOrDownload(const std::string& url, int version)
{
    const auto request = makeShared<BundleRequest>();
    request->m_url = url;
    request->m_version = version;
    if (const std::optional<std::string> cached = DownloadCache::read(url, version)) {
        try {
            // The cached copy is unpacked at once to prove it usable. If that throws, the entry is
            // removed and control falls through to a fresh download.
            request->m_bundle = makeShared<AssetBundle>(*cached);
            return request;
        } catch (const Fault&) {
            DownloadCache::remove(url);
        }
    }
    request->m_download = WebRequest::get(url);
    return request;
}

Shared<BundleRequest> BundleRequest::fromMemory(std::string bytes)
{
    const auto request = makeShared<BundleRequest>();
    request->m_bytes = std::move(bytes);
    return request;
}

Shared<BundleRequest> BundleRequest::fromFile(const std::string& path)
{
    const std::optional<std::string> bytes = Files::read(path);
    // An unreadable file still gives a finished request, with empty bytes and the reason in
    // m_error.
    const auto request = fromMemory(bytes.value_or(""));
    request->m_url = path;
    request->m_error = bytes ? "" : "Cannot read " + path;
    return request;
}

bool BundleRequest::isDone() const
{
    return !m_download || m_download->isDone();
}

float BundleRequest::progress() const
{
    // The isDone() test also covers a missing m_download, so the pointer is followed only when it
    // is set.
    return isDone() ? 1 : m_download->progress();
}

std::string BundleRequest::error() const
{
    return m_download ? m_download->error() : m_error;
}

OrderedMap<std::string, std::string> BundleRequest::responseHeaders() const
{
    return m_download ? m_download->responseHeaders() : WebRequest::Headers();
}

Shared<AssetBundle> BundleRequest::bundle()
{
    // Later calls share the first result instead of unpacking again.
    if (m_bundle)
        return m_bundle;
    // Unpacking comes before storing: damaged bytes throw here, so they never reach the cache, and
    // m_bundle stays empty.
    m_bundle = makeShared<AssetBundle>(m_download ? m_download->text() : m_bytes);
    if (m_download)
        DownloadCache::store(m_url, m_version, m_download->text());
    return m_bundle;
}

} // namespace platform
