#pragma once

#include "sdk/batching/BatcherSettings.h"
#include "sdk/tracking/IBatchedTrackStorage.h"
#include "sdk/util/IPreferences.h"

namespace sdk {

class ITrackCallFactory;

/// Keeps each batch of calls under a preference key, for hosts that have no files.
class PreferencesTrackStorage : public IBatchedTrackStorage {
public:
    static constexpr const char* PrefsPrefix = "PreferencesTrackStorage-";
    static constexpr const char* PrefsMaxBatchIdKey = "PreferencesTrackStorage-MaxBatchId";

    PreferencesTrackStorage(std::shared_ptr<IPreferences> prefs, std::shared_ptr<ITrackCallFactory> trackCallFactory,
        std::shared_ptr<BatcherSettings> batcherSettings);

    void Init() override;
    void Store(const TrackCallPtr& trackCall) override;
    int BeginBatch() override;
    void EndBatch(int batchId) override;
    void Dispose() override;

    int MaxCallsPerBatch = 2000;
    bool SavePreferences = true;

private:
    static std::string batchKey(int batchId) { return PrefsPrefix + std::to_string(batchId); }
    static std::string countKey(int batchId) { return batchKey(batchId) + "-count"; }
    void loadLine(const std::string& line);
    void save();

    std::shared_ptr<IPreferences> prefs;
    std::shared_ptr<ITrackCallFactory> trackCallFactory;
    std::shared_ptr<BatcherSettings> batcherSettings;
    int currentBatchId = 0;
    bool disposed = false;
};

} // namespace sdk
