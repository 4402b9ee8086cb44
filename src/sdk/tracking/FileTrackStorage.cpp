#include "sdk/tracking/FileTrackStorage.h"

#include "sdk/logging/Logger.h"
#include "sdk/tracking/TrackCallLine.h"

#include <deque>
#include <filesystem>
#include <future>

namespace sdk {

namespace fs = std::filesystem;

namespace {

using StorageLog = Log<FileTrackStorage>;

constexpr const char* filePrefix = "TrackCalls";

} // namespace

FileTrackStorage::FileTrackStorage(std::shared_ptr<IThreadDispatcher> mainThreadDispatcher,
    std::shared_ptr<ITrackCallFactory> trackCallFactory, const std::string& path,
    std::shared_ptr<BatcherSettings> batcherSettings)
    : mainThreadDispatcher(std::move(mainThreadDispatcher))
    , trackCallFactory(std::move(trackCallFactory))
    , batcherSettings(std::move(batcherSettings))
    , path(fs::path(path) / trackCallsPath)
{
    currentStream.exceptions(std::ios::failbit | std::ios::badbit);
}

void FileTrackStorage::Init()
{
    StorageLog::Trace("Initialized called.");
    fileIODispatcher.Invoke([this, max = batcherSettings->MaxQueuedJobs] { LoadTracks(max); });
    fileIODispatcher.Invoke([this] { OpenStream(0); });
}

void FileTrackStorage::Store(const TrackCallPtr& trackCall)
{
    StorageLog::Trace("Storing track call of type {0}: {1}", trackCall->TrackType(),
        TrackCallLine::masked(trackCall->SerializeData()));
    ++queued;
    fileIODispatcher.Invoke([this, trackCall] { WriteCall(*trackCall); });
}

int FileTrackStorage::BeginBatch()
{
    StorageLog::Trace("Beginning batch #{0}", currentBatchId);
    const int closedId = currentBatchId;
    currentBatchId = closedId >= batcherSettings->MaxConcurrentBatches ? 0 : closedId + 1;
    fileIODispatcher.Invoke([this, newId = currentBatchId] { SwitchToNewBatch(newId); });
    StorageLog::Trace("Current batch switched to #{0}", currentBatchId);
    return closedId;
}

void FileTrackStorage::EndBatch(int batchId)
{
    StorageLog::Trace("Ending batch #{0}", batchId);
    fileIODispatcher.Invoke([this, batchId] { DeleteBatch(batchId); });
}

void FileTrackStorage::Dispose()
{
    StorageLog::Trace("Disposing FileTrackStorage.");
    if (std::exchange(disposed, true))
        return;
    try {
        // The dispatcher drops the jobs that still wait, and those are the run's last calls.
        const auto drained = std::make_shared<std::promise<void>>();
        const std::future<void> done = drained->get_future();
        fileIODispatcher.Invoke([drained] { drained->set_value(); });
        done.wait();

        fileIODispatcher.Dispose();
        StorageLog::Trace("File I/O thread dispatcher disposed, waiting for jobs to finish...");
        fileIODispatcher.WaitToFinish();
        StorageLog::Trace("File I/O thread jobs finished.");
        if (currentStream.is_open()) {
            StorageLog::Trace("Closing stream {0}/TrackCalls{1}.txt", path, currentBatchId);
            currentStream.close();
        }
    } catch (const std::exception&) {
        StorageLog::Error(ExceptionPtr::current(), "Error while closing stream.");
    }
}

void FileTrackStorage::LoadTracks(int max)
{
    StorageLog::Trace("Loading track calls from file storage.");
    std::error_code noDirectory;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, noDirectory)) {
        if (entry.path().filename().string().starts_with(filePrefix))
            loadFile(entry.path(), max);
    }
}

void FileTrackStorage::loadFile(const std::string& file, int max)
{
    StorageLog::Info("Loading tracks from file {0}.", file);
    int linesRead = 0;
    try {
        std::ifstream stream;
        stream.exceptions(std::ios::failbit);
        stream.open(file);
        stream.exceptions(std::ios::badbit);

        std::deque<std::string> lines;
        for (std::string line; std::getline(stream, line); ++linesRead) {
            lines.push_back(line);
            if (std::ssize(lines) > max)
                lines.pop_front();
        }
        if (linesRead > max)
            StorageLog::Info("Dropped {0} calls from {1} due to queue size limits.", linesRead - max, file);

        int loaded = 0;
        for (const std::string& line : lines)
            loaded += loadLine(line, file);
        StorageLog::Info("Loaded {0} calls from {1}.", loaded, file);
        fs::remove(file);
    } catch (const std::exception&) {
        StorageLog::Error(ExceptionPtr::current(),
            "Error while loading track calls from file: {0} -- skipping remainder of file after line #{1}", file,
            linesRead);
    }
}

bool FileTrackStorage::loadLine(const std::string& line, const std::string& file)
{
    try {
        const TrackCallEventArgs args{TrackCallLine::read(line, *trackCallFactory)};
        onMainThread([args](FileTrackStorage& storage) { storage.OnTrackCallsLoaded.raise(args); });
        return true;
    } catch (const std::exception&) {
        StorageLog::Error(ExceptionPtr::current(),
            "Error while deserializing track call from line: {0} in file {1} -- skipping line.",
            TrackCallLine::masked(line), file);
        return false;
    }
}

void FileTrackStorage::OpenStream(int batchId)
{
    StorageLog::Trace("Open file {0}/TrackCalls{1}.txt", path, batchId);
    try {
        // Calls can carry the device's id, so only the owner may look in.
        fs::create_directories(path);
        fs::permissions(path, fs::perms::owner_all);
        currentStream.clear();
        currentStream.open(fileOf(batchId), std::ios::trunc);
        disableCallsForBatch = false;
    } catch (const std::exception&) {
        disableCallsForBatch = true;
        StorageLog::Error(ExceptionPtr::current(), "Error while opening stream for new batch: {0}", batchId);
        FireStoreTrackFailed();
    }
}

void FileTrackStorage::SwitchToNewBatch(int newBatchId)
{
    try {
        if (currentStream.is_open())
            currentStream.close();
    } catch (const std::exception&) {
        StorageLog::Error(
            ExceptionPtr::current(), "Error closing current stream while switching to new batch: {0}", newBatchId);
    }
    OpenStream(newBatchId);
}

void FileTrackStorage::WriteCall(const ITrackCall& trackCall)
{
    try {
        if (!disableCallsForBatch)
            currentStream << TrackCallLine::write(trackCall) << '\n' << std::flush;
    } catch (const std::exception&) {
        disableCallsForBatch = true;
        StorageLog::Error(ExceptionPtr::current(),
            "Could not write track stat to a file for backup, disabling future writes for the remainder of the batch.");
        FireStoreTrackFailed();
    }
    --queued;
}

void FileTrackStorage::DeleteBatch(int batchId)
{
    StorageLog::Trace("Deleting file {0}/TrackCalls{1}.txt", path, batchId);
    try {
        fs::remove(fileOf(batchId));
    } catch (const std::exception&) {
        StorageLog::Error(ExceptionPtr::current(), "Could not delete batchId {0}", batchId);
    }
}

void FileTrackStorage::FireStoreTrackFailed()
{
    onMainThread([](FileTrackStorage& storage) { storage.OnStoreTrackFailed.raise(); });
}

void FileTrackStorage::onMainThread(std::function<void(FileTrackStorage&)> job)
{
    mainThreadDispatcher->Invoke([weak = weak_from_this(), job = std::move(job)] {
        if (const auto storage = weak.lock(); storage && !storage->disposed)
            job(*storage);
    });
}

std::string FileTrackStorage::fileOf(int batchId) const
{
    return path + "/" + filePrefix + std::to_string(batchId) + ".txt";
}

} // namespace sdk
