#include "sdk/tracking/PreferencesTrackStorage.h"

#include "sdk/logging/Logger.h"
#include "sdk/tracking/TrackCallLine.h"

#include <sstream>

namespace sdk {

PreferencesTrackStorage::PreferencesTrackStorage(std::shared_ptr<IPreferences> prefs,
    std::shared_ptr<ITrackCallFactory> trackCallFactory, std::shared_ptr<BatcherSettings> batcherSettings)
    : prefs(std::move(prefs))
    , trackCallFactory(std::move(trackCallFactory))
    , batcherSettings(std::move(batcherSettings))
{
}

void PreferencesTrackStorage::Init()
{
    const int maxBatchId = prefs->GetInt(PrefsMaxBatchIdKey, batcherSettings->MaxConcurrentBatches);
    for (int64_t id = 0; id <= maxBatchId; ++id) {
        std::istringstream lines(prefs->GetString(batchKey(static_cast<int>(id)), ""));
        for (std::string line; std::getline(lines, line);)
            loadLine(line);
    }
}

void PreferencesTrackStorage::loadLine(const std::string& line)
{
    try {
        OnTrackCallsLoaded.raise({TrackCallLine::read(line, *trackCallFactory)});
    } catch (const std::exception&) {
        Log<PreferencesTrackStorage>::Error(ExceptionPtr::current(),
            "Error deserializing track call from preferences.  String: {0}", TrackCallLine::masked(line));
    }
}

void PreferencesTrackStorage::Store(const TrackCallPtr& trackCall)
{
    try {
        const int count = prefs->GetInt(countKey(currentBatchId), 0);
        std::string lines = count == 0 ? "" : prefs->GetString(batchKey(currentBatchId), "") + "\n";
        if (count >= MaxCallsPerBatch)
            lines.erase(0, lines.find('\n') + 1);
        prefs->SetString(batchKey(currentBatchId), lines + TrackCallLine::write(*trackCall));
        prefs->SetInt(countKey(currentBatchId), count + 1);
        if (prefs->GetInt(PrefsMaxBatchIdKey, 0) < currentBatchId)
            prefs->SetInt(PrefsMaxBatchIdKey, currentBatchId);
        save();
    } catch (const std::exception&) {
        Log<PreferencesTrackStorage>::Error(ExceptionPtr::current(), "Error saving tracking call to preferences: {0}",
            TrackCallLine::masked(trackCall->SerializeData()));
    }
}

int PreferencesTrackStorage::BeginBatch()
{
    const int closedId = currentBatchId;
    currentBatchId = closedId >= batcherSettings->MaxConcurrentBatches ? 0 : closedId + 1;
    prefs->DeleteKey(countKey(currentBatchId));
    return closedId;
}

void PreferencesTrackStorage::EndBatch(int batchId)
{
    try {
        prefs->DeleteKey(batchKey(batchId));
        prefs->DeleteKey(countKey(batchId));
        save();
    } catch (const std::exception&) {
        Log<PreferencesTrackStorage>::Error(ExceptionPtr::current(), "Error deleting batch ID {0}.", batchId);
    }
}

void PreferencesTrackStorage::Dispose()
{
    if (!std::exchange(disposed, true))
        save();
}

void PreferencesTrackStorage::save()
{
    if (SavePreferences)
        prefs->Save();
}

} // namespace sdk
