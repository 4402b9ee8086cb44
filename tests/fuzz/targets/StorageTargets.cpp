// Files that the game finds in its storage folder, which anything on the device may have changed.
#include "app/Glb.h"
#include "core/json/JSON.h"
#include "core/web/FileCache.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Settings.h"
#include "server/Server.h"
#include "server/transport/MD5Encode.h"
#include "server/transport/ResponseCache.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace casino::fuzz {

using namespace platform;

namespace {

void writeCacheFiles(const std::string& version, const std::string& data)
{
    Files::makeFolders(FileCache::path());
    Files::write(FileCache::path() + "fuzzed_reply.version", version);
    Files::write(FileCache::path() + "fuzzed_reply.data", data);
}

} // namespace

FUZZ_TARGET(stored_settings)
{
    prepareEngine();
    const std::string path = Files::joinPath(Engine::current().options().storageFolder, "fuzzed-settings");
    Files::write(path, bytes);
    Settings::open(path);
    Settings::getString("any");
    Settings::setString("any", "value");
    Settings::save();
    Settings::open(path);
    require(Settings::getString("any") == "value", "saved settings read back");
    Settings::open({});
    Files::remove(path);
    Files::remove(path + ".damaged");
}

/// The first byte chooses what lies in the folder: a version file and data as they are, split at the first zero, or
/// data in the text or the binary form under a version file whose hash matches it, so that the data is read.
FUZZ_TARGET(stored_reply)
{
    prepareEngine();
    if (bytes.empty())
        return;
    const std::string url = "https://game.localhost/data_mobile/1/global_data.jsonb.gz";
    const std::string data(bytes.substr(1));
    std::string version;
    switch (static_cast<unsigned char>(bytes[0]) % 3) {
    case 0: {
        const size_t split = data.find('\0');
        version = data.substr(0, split);
        Glb::JSON_CACHE_FORMAT = "0";
        writeCacheFiles(version, split == std::string::npos ? "" : data.substr(split + 1));
        break;
    }
    case 1:
        Glb::JSON_CACHE_FORMAT = "0";
        writeCacheFiles(formatText("{0}\n{1}\n0", url, MD5Encode::encode(data + url + Server::SALT())), data);
        break;
    default:
        Glb::JSON_CACHE_FORMAT = "1";
        writeCacheFiles(formatText("{0}\n{1}\n1", url, MD5Encode::encode(data)), data);
        break;
    }
    if (const Shared<JSON> reply = ResponseCache("fuzzed_reply", url, RequestTimer()).load())
        require(reply->isValid(), "a stored reply is used only if it can be read");
}

} // namespace casino::fuzz
