#pragma once

#include "economy/core/EconomyConfiguration.h"
#include "platform/base/Files.h"
#include "platform/storage/Settings.h"
#include "tests/economy/EconomyTest.h"

#include <string>

namespace economy {

/// Gives a test stored settings in a file of its own, which restart() opens again as a new launch would, and the
/// library's key.
class StorageTest : public EconomyTest {
public:
    static constexpr const char* key = "stored-records-key";

    StorageTest()
    {
        folder = platform::Files::makeTemporaryFolder().value();
        file = platform::Files::joinPath(folder, "settings.json");
        platform::Settings::open(file);
        EconomyConfiguration::GetInstance().Initialize("1.0", 1, 2, PurchaseProcessingMode::Simulated, key);
        EconomyConfiguration::GetInstance().SetGameConfig(EconomyGameConfigData());
    }

    ~StorageTest() override
    {
        platform::Settings::open({});
        platform::Files::removeFolder(folder);
        EconomyConfiguration::GetInstance().SetGameConfig(EconomyGameConfigData());
        EconomyConfiguration::GetInstance().OnDestroy();
    }

    /// Reads the settings back from their file, dropping everything held in memory.
    void restart() { platform::Settings::open(file); }

    void skipChecksums(bool skip)
    {
        EconomyConfiguration::GetInstance().SetGameConfig(EconomyGameConfigData(
            newJsonMap({{"skip_local_storage_checksums", skip ? "true" : "false"}}), std::nullopt));
    }

protected:
    std::string folder;

private:
    std::string file;
};

} // namespace economy
