/*
 * Keeps each streamed image as a pair of files in one flat cache folder, the bytes and a note of
 * the content version. read() gives a texture only when both are there and the note equals the
 * expected version, and deletes the pair otherwise. write() replaces the pair, and removes both
 * files if either can't be written.
 */
#include "media/assets/ImageFileCache.h"

#include "core/game/AppSettings.h"
#include "core/web/FileCache.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/render/Texture.h"
#include "platform/storage/Settings.h"

namespace casino {

namespace {

constexpr const char* DATA_ENDING = ".data";
constexpr const char* VERSION_ENDING = ".version";

/// The first loading screen asks before the server has named the version.
int expectedVersion()
{
    const int current = AppSettings::mobileStreamingAssetsVersion;
    return current != 0 ? current : Settings::getInt("mobileAssetStreamingVersion");
}

void attemptDelete(const std::string& name)
{
    Files::remove(name + DATA_ENDING);
    Files::remove(name + VERSION_ENDING);
}

} // namespace

// Separators become dots, so "lobby/a.png" is stored as "lobby.a.png" and needs no subfolder.
std::string ImageFileCache::nameFor(const std::string& imagePath)
{
    const std::string folder = FileCache::path();
    return folder.empty() ? "" : folder + replaceAll(replaceAll(imagePath, "/", "."), "\\", ".");
}

bool ImageFileCache::has(const std::string& imagePath)
{
    const std::string name = nameFor(imagePath);
    return !name.empty() && Files::exists(name + DATA_ENDING);
}

Shared<Texture> ImageFileCache::read(const std::string& imagePath)
{
    const std::string name = nameFor(imagePath);
    // has() also covers the device without a cache folder, where the name is empty.
    if (!has(imagePath) || !Files::exists(name + VERSION_ENDING))
        return nullptr;

    Shared<Texture> texture;
    const std::optional<std::string> version = Files::read(name + VERSION_ENDING);
    if (!version) {
        // An outdated version gets no warning, since that is normal after a content update; it
        // just falls through to the deletion.
        logWarning("Failed to process read of cached texture version: " + name + VERSION_ENDING);
    } else if (*version == std::to_string(expectedVersion())) {
        texture = Texture::tryFromBytes(Files::read(name + DATA_ENDING).value_or(""), imagePath);
        if (!texture)
            logWarning("Failed to process read of cached texture data: " + name + DATA_ENDING);
    }
    if (!texture)
        attemptDelete(name);
    return texture;
}

void ImageFileCache::write(const std::string& imagePath, std::string_view bytes)
{
    const std::string name = nameFor(imagePath);
    if (name.empty())
        return;
    Files::makeFolders(FileCache::path());
    const std::string version = std::to_string(AppSettings::mobileStreamingAssetsVersion);
    // The note is written last. If the data fails, the note isn't tried, and the pair is deleted
    // so that no new bytes stay beside an old note.
    if (!Files::write(name + DATA_ENDING, bytes) || !Files::write(name + VERSION_ENDING, version)) {
        attemptDelete(name);
        logWarning("Failed to process write for caching request: " + name);
    }
}

} // namespace casino
