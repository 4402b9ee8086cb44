#pragma once

#include "sdk/batching/BatcherSettings.h"
#include "sdk/threads/SingleThreadDispatcher.h"
#include "sdk/tracking/IBatchedTrackStorage.h"

#include <atomic>
#include <fstream>

namespace sdk {

class ITrackCallFactory;

/// Keeps each batch of calls in a text file, and does all file work on a thread of its own.
class FileTrackStorage : public IBatchedTrackStorage, public std::enable_shared_from_this<FileTrackStorage> {
public:
    static constexpr const char* trackCallsPath = "trackCalls";

    FileTrackStorage(std::shared_ptr<IThreadDispatcher> mainThreadDispatcher,
        std::shared_ptr<ITrackCallFactory> trackCallFactory, const std::string& path,
        std::shared_ptr<BatcherSettings> batcherSettings);
    ~FileTrackStorage() override { FileTrackStorage::Dispose(); }

    void Init() override;
    void Store(const TrackCallPtr& trackCall) override;
    int BeginBatch() override;
    void EndBatch(int batchId) override;

    /// Waits for the writes that were asked for.
    void Dispose() override;

    /// The calls that have not been written yet.
    int QueuedCount() const { return queued; }

private:
    // These run on the file thread.
    void LoadTracks(int max);
    void loadFile(const std::string& file, int max);
    bool loadLine(const std::string& line, const std::string& file);
    void OpenStream(int batchId);
    void SwitchToNewBatch(int newBatchId);
    void WriteCall(const ITrackCall& trackCall);
    void DeleteBatch(int batchId);
    void FireStoreTrackFailed();
    void onMainThread(std::function<void(FileTrackStorage&)> job);
    std::string fileOf(int batchId) const;

    std::shared_ptr<IThreadDispatcher> mainThreadDispatcher;
    std::shared_ptr<ITrackCallFactory> trackCallFactory;
    std::shared_ptr<BatcherSettings> batcherSettings;
    const std::string path;
    std::ofstream currentStream;
    bool disableCallsForBatch = false;
    std::atomic<int> queued = 0;
    bool disposed = false;
    int currentBatchId = 0;
    SingleThreadDispatcher fileIODispatcher{BatcherSettings::unlimited};
};

} // namespace sdk
