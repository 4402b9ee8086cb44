/*
 * Keeps each address in a folder of its own, named by the SHA-256 of the address, with the bytes
 * in a file named by the version. Every public function first asks folder(), since an empty name
 * means that there is no storage to touch.
 */
#include "platform/net/DownloadCache.h"

#include "platform/base/Files.h"
#include "platform/base/Hashes.h"
#include "platform/engine/Engine.h"

namespace platform::DownloadCache {

namespace {

std::string folderFor(const std::string& url)
{
    return Files::joinPath(folder(), sha256Hex(url));
}

std::string fileFor(const std::string& url, int version)
{
    return Files::joinPath(folderFor(url), std::to_string(version));
}

} // namespace

std::string folder()
{
    const std::string& storage = Engine::current().options().storageFolder;
    return storage.empty() ? "" : Files::joinPath(storage, "bundles");
}

bool has(const std::string& url, int version)
{
    return !folder().empty() && Files::exists(fileFor(url, version));
}

std::optional<std::string> read(const std::string& url, int version)
{
    return folder().empty() ? std::nullopt : Files::read(fileFor(url, version));
}

bool store(const std::string& url, int version, std::string_view bytes)
{
    // Going first, this leaves one version per address; if the write then fails, the old version
    // is gone too.
    remove(url);
    return !folder().empty() && Files::makeFolders(folderFor(url)) && Files::write(fileFor(url, version), bytes);
}

void remove(const std::string& url)
{
    if (!folder().empty())
        Files::removeFolder(folderFor(url));
}

bool clear()
{
    // Without storage there is nothing to clear, which counts as success.
    return folder().empty() || Files::removeFolder(folder());
}

} // namespace platform::DownloadCache
