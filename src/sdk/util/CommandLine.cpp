#include "sdk/util/CommandLine.h"

#include "platform/base/Strings.h"
#include "sdk/util/Exception.h"

#include <array>
#include <fcntl.h>
#include <iomanip>
#include <mutex>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace sdk::CommandLine {

namespace {

/// Carries one output stream of the program.
class Pipe {
public:
    Pipe()
    {
        if (pipe2(ends.data(), O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "Could not make a pipe");
    }

    Pipe(const Pipe&) = delete;

    ~Pipe()
    {
        closeWriteEnd();
        close(ends[0]);
    }

    int writeEnd() const { return ends[1]; }

    void closeWriteEnd()
    {
        if (ends[1] >= 0)
            close(std::exchange(ends[1], -1));
    }

    template <typename F>
    void forEachLine(F handle) const
    {
        std::string line;
        std::array<char, 4096> buffer;
        for (ssize_t count; (count = TEMP_FAILURE_RETRY(read(ends[0], buffer.data(), buffer.size()))) > 0;) {
            for (const char character : std::string_view(buffer.data(), count)) {
                if (character == '\n')
                    handle(std::exchange(line, {}));
                else
                    line += character;
            }
        }
        if (!line.empty())
            handle(line);
    }

private:
    std::array<int, 2> ends;
};

pid_t spawn(const std::string& command, const std::string& arguments, const Pipe& output, const Pipe& errors)
{
    std::vector<std::string> words{command};
    std::istringstream remaining(arguments);
    for (std::string word; remaining >> std::quoted(word);)
        words.push_back(word);

    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_adddup2(&redirections, output.writeEnd(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&redirections, errors.writeEnd(), STDERR_FILENO);
    pid_t process = 0;
    const int error = posix_spawnp(&process, command.c_str(), &redirections, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "Could not start " + command);
    return process;
}

void collectOutput(Pipe& output, Pipe& errors, CommandLineResults& results)
{
    std::mutex combinedMutex;
    const auto collect = [&](Pipe& pipe, std::string& text) {
        pipe.closeWriteEnd();
        pipe.forEachLine([&](const std::string& rawLine) {
            const std::string line = platform::trim(rawLine, "\r\n") + "\n";
            text += line;
            const std::lock_guard lock(combinedMutex);
            results.CombinedOutput += line;
        });
    };
    const std::jthread errorReader([&] { collect(errors, results.StdErr); });
    collect(output, results.StdOut);
}

int exitCodeOf(pid_t process)
{
    constexpr int signalExitCodeBase = 128;
    int status = 0;
    if (TEMP_FAILURE_RETRY(waitpid(process, &status, 0)) < 0)
        throw std::system_error(errno, std::generic_category(), "Could not wait for the program");
    return WIFEXITED(status) ? WEXITSTATUS(status) : signalExitCodeBase + WTERMSIG(status);
}

} // namespace

CommandLineResults RunSpecific(const std::string& command, const std::string& arguments, bool showCmdWindow)
{
    try {
        Pipe output;
        Pipe errors;
        const pid_t process = spawn(command, arguments, output, errors);

        CommandLineResults results;
        collectOutput(output, errors, results);
        results.ExitCode = exitCodeOf(process);
        return results;
    } catch (...) {
        return {.Exception = ExceptionPtr::current()};
    }
}

CommandLineResults Run(const std::string& command, const std::string& arguments)
{
    return RunSpecific(command, arguments, false);
}

CommandLineResults RunAndThrowOnError(const std::string& command, const std::string& arguments)
{
    CommandLineResults results = Run(command, arguments);
    if (results.ExitCode != 0)
        throw Exception(results.CombinedOutput);
    if (results.Exception)
        results.Exception.rethrow();
    return results;
}

} // namespace sdk::CommandLine
