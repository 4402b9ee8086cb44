/*
 * Proves that tracking calls stored on disk survive a SIGKILL and go out once at the next start.
 * The parent test runs this same program twice as a child, handing it the device folder and the
 * server address in environment variables, so both runs share the parent's storage and server. The
 * first child goes offline, queues calls and writes a marker file; on seeing it the parent kills
 * the child and appends two lines to the queue. The second child starts normally on that folder,
 * and the parent counts what its server received.
 */
#include "platform/base/Files.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/net/NetPackage.h"
#include "sdk/services/Packages.h"
#include "tests/support/ChildRun.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace casino {

namespace {

namespace fs = std::filesystem;

constexpr const char* folderVariable = "CASINO_KILLED_RUN_FOLDER";
constexpr const char* serverVariable = "CASINO_KILLED_RUN_SERVER";
constexpr const char* queuedMarker = "queued";
// Shared by both sides: the child waits until this many calls are stored, and the parent expects
// the same number delivered.
constexpr int callsQueued = 7;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    // The search resumes one character after each hit, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

/// The queue files under a device's folder that hold the killed run's calls.
std::vector<fs::path> queueFilesWith(const fs::path& folder, const std::string& text)
{
    std::vector<fs::path> files;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("TrackCalls") && name.ends_with(".txt")
            && readFile(entry.path()).find(text) != std::string::npos)
            files.push_back(entry.path());
    }
    return files;
}

/// This test program, running one of the runs below against our stand-in and on our device's folder.
class ChildRun {
public:
    ChildRun(const std::string& test, const fs::path& folder, const std::string& serverUrl)
    {
        const std::string program = fs::read_symlink("/proc/self/exe");
        const std::string filter = "--gtest_filter=KilledRun." + test;
        const std::string folderSetting = std::string(folderVariable) + "=" + folder.string();
        const std::string serverSetting = std::string(serverVariable) + "=" + serverUrl;
        // Beside the folder, which the run removes when it ends.
        const std::string output = folder.string() + "." + test + ".log";

        // The environment array below holds bare pointers into these strings, so the list must not
        // change until posix_spawn has returned.
        variables = childRunEnvironment({folderSetting, serverSetting});
        std::vector<char*> environment;
        for (std::string& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);
        // The child's tests carry the DISABLED_ prefix, which keeps them out of ordinary runs;
        // without this flag the filter would select nothing to run.
        const char* arguments[] = {program.c_str(), "--gtest_also_run_disabled_tests", filter.c_str(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The order matters: stdout goes to the file first, then stderr is made a copy of it, so
        // both end up in one log.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        // posix_spawn returns the error number itself, so zero means the child was created.
        const int failure =
            posix_spawn(&id, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0)
            throw Fault("Could not start " + program);
        log = output;
    }

    // Ends a child that is still running when a failed assertion leaves the test early, and reaps
    // it so that no zombie stays. The check for zero is essential, since kill(0, ...) would signal
    // the parent's own process group.
    ~ChildRun()
    {
        if (id != 0) {
            kill(id, SIGKILL);
            waitpid(id, nullptr, 0);
        }
    }

    /// Waits for the file to appear, while the run lasts.
    bool waitForFile(const fs::path& path, std::chrono::seconds patience)
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!fs::exists(path)) {
            if (std::chrono::steady_clock::now() > deadline || hasEnded())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    // SIGKILL cannot be caught, so the child gets no chance to flush or clean up. The blocking
    // waitpid means its files no longer change once this returns. Call it only while the child has
    // not been reaped, because it does not check for a zero id.
    void killNow()
    {
        kill(id, SIGKILL);
        waitpid(id, &status, 0);
        id = 0;
    }

    /// The run's exit status, once it has ended of itself.
    std::optional<int> waitForExit(std::chrono::seconds patience)
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!hasEnded()) {
            if (std::chrono::steady_clock::now() > deadline)
                return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // A child ended by a signal has no exit code and yields -1, which keeps it apart from the
        // empty result for one that outlasted the patience.
        return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::optional(-1);
    }

    std::string output() const { return readFile(log); }

private:
    // With WNOHANG, waitpid returns 0 while the child runs and its id once it has ended. That
    // reaps the child, so the id is cleared at once and later calls rely on the saved status.
    bool hasEnded()
    {
        if (id != 0 && waitpid(id, &status, WNOHANG) == id)
            id = 0;
        return id == 0;
    }

    pid_t id = 0;
    int status = 0;
    std::string log;
    List<std::string> variables;
};

// Patience for a whole start of the game on a busy machine; the runs take seconds when it is idle.
constexpr std::chrono::seconds runPatience(240);

} // namespace

/// One run of the game in a process of its own, on the device folder and against the server that its parent names.
class KilledRun : public GameTest {
public:
    // Without both variables the fixture keeps its own folder and server. Otherwise its folder is
    // noted before the option is overwritten, and removed only after the engine has restarted on
    // the parent's folder.
    KilledRun()
    {
        const char* folder = std::getenv(folderVariable);
        const char* serverUrl = std::getenv(serverVariable);
        if (!folder || !serverUrl)
            return;
        const std::string ownFolder = options.storageFolder;
        options.storageFolder = folder;
        options.serverUrl = serverUrl;
        restartEngine();
        Files::removeFolder(ownFolder);
    }
};

// Queues calls that cannot be sent, says so, and waits to be killed.
TEST_F(KilledRun, DISABLED_QueuesCallsAndWaits)
{
    startToLobby();
    seconds(6);
    sdk::Packages::Net->NetStatus()->SetIsOnline(false);
    for (int i = 0; i < callsQueued; ++i)
        StatsManager::Instance()->LogCount("debug", "killed_call");
    const fs::path folder = options.storageFolder;
    // The calls may be spread over several queue files, so each pass recounts them all. The marker
    // is written only once all seven are on disk; otherwise the kill could come before they were
    // stored.
    ASSERT_TRUE(runUntil([&] {
        int stored = 0;
        for (const fs::path& file : queueFilesWith(folder, "killed_call"))
            stored += occurrences(readFile(file), "killed_call");
        return stored == callsQueued;
    }));
    std::ofstream(folder / queuedMarker) << "ready\n";
    // Never returns: only the parent's kill ends this run.
    while (true)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

// Starts again after the kill, and sends what the queue holds.
TEST_F(KilledRun, DISABLED_StartsAgain)
{
    // These messages come from the two lines that the parent appended to the queue file.
    expectError("skipping line");
    allowError("does not end in a track type");
    allowError("members are malformed");
    startToLobby();
    seconds(12);
}

class TrackingKillTest : public GameTest {
public:
    int timesDelivered(const std::string& text)
    {
        int times = 0;
        // Counts calls, not occurrences: the comparison adds 0 or 1, however often a call holds
        // the text.
        for (const auto& call : server.received("track"))
            times += call.toText().find(text) != std::string::npos;
        return times;
    }

    const fs::path device = Files::makeTemporaryFolder().value();
};

TEST_F(TrackingKillTest, CallsQueuedWhenTheProcessIsKilledAreDeliveredAtTheNextStart)
{
    {
        ChildRun queuing("DISABLED_QueuesCallsAndWaits", device, server.url());
        ASSERT_TRUE(queuing.waitForFile(device / queuedMarker, runPatience)) << queuing.output();
        queuing.killNow();
    }
    // Nothing arrived before the kill, so whatever is counted later came from the stored queue.
    EXPECT_EQ(timesDelivered("killed_call"), 0);

    const std::vector<fs::path> files = queueFilesWith(device, "killed_call");
    ASSERT_FALSE(files.empty());
    const std::string before = readFile(files.back());
    // A missing final newline would also join the first appended line to the last stored call.
    ASSERT_TRUE(before.ends_with("\n")) << "The kill left a torn line: " << before;
    // Neither line is a complete record. The first has no track type after its last comma and must
    // be dropped; the second ends in "count" and must still be delivered.
    std::ofstream(files.back(), std::ios::app) << R"("counter":"cut_short","value":1)" << "\n"
                                               << R"("counter":"intact_line",count)" << "\n";

    ChildRun restarted("DISABLED_StartsAgain", device, server.url());
    // An empty result never equals 0, so running out of patience fails here just like a non-zero
    // exit.
    EXPECT_EQ(restarted.waitForExit(runPatience), 0) << restarted.output();
    EXPECT_EQ(timesDelivered("killed_call"), callsQueued);
    EXPECT_EQ(timesDelivered(R"("counter":"intact_line")"), 1);
    EXPECT_EQ(timesDelivered(R"("counter":"cut_short")"), 0);
    Files::removeFolder(device);
    // The logs lie beside the device folder, so removing that folder leaves them behind.
    for (const char* run : {"DISABLED_QueuesCallsAndWaits", "DISABLED_StartsAgain"})
        fs::remove(device.string() + "." + run + ".log");
}

} // namespace casino
