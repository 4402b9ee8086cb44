/*
 * Starts an Xvfb server, learns its display number through a pipe and points DISPLAY at it until
 * the object is destroyed. A failed start leaves DISPLAY alone and records the reason in
 * m_problem.
 */
#include "bench/measure/VirtualScreen.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace casino::measure {

namespace {

constexpr int patienceMilliseconds = 20'000;

} // namespace

// The server writes the number of the display that it found free to a pipe once it takes connections.
VirtualScreen::VirtualScreen()
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        m_problem = "no pipe for the virtual screen";
        return;
    }
    const std::string displayFd = std::to_string(pipeEnds[1]);
    std::string words[] = {"Xvfb", "-displayfd", displayFd, "-screen", "0", "1280x720x24", "-nolisten", "tcp"};
    // One element more than the words, left null to end the list. The pointers lead into words,
    // which must outlive the spawn.
    char* arguments[std::size(words) + 1] = {};
    for (size_t i = 0; i < std::size(words); ++i)
        arguments[i] = words[i].data();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t server = 0;
    const bool isStarted = posix_spawnp(&server, "Xvfb", &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed, a server that exits early ends the pipe, and read() returns 0 instead
    // of the loop waiting out its time.
    close(pipeEnds[1]);

    std::string number;
    pollfd waiting{pipeEnds[0], POLLIN, 0};
    // The wait applies to each byte, not to the whole number. "99" and a newline give DISPLAY
    // ":99".
    while (isStarted && poll(&waiting, 1, patienceMilliseconds) > 0) {
        char letter = 0;
        if (read(pipeEnds[0], &letter, 1) != 1 || letter == '\n')
            break;
        number += letter;
    }
    close(pipeEnds[0]);
    if (!isStarted || number.empty()) {
        m_problem = isStarted ? "the virtual screen did not start" : "Xvfb is not installed";
        if (isStarted) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
        return;
    }
    m_server = server;
    if (const char* display = std::getenv("DISPLAY"))
        m_display = display;
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

VirtualScreen::~VirtualScreen()
{
    // Without a server there is no DISPLAY to restore, and kill() with 0 would signal this
    // program's own process group.
    if (m_server <= 0)
        return;
    kill(m_server, SIGTERM);
    waitpid(m_server, nullptr, 0);
    if (m_display.empty())
        unsetenv("DISPLAY");
    else
        setenv("DISPLAY", m_display.c_str(), 1);
}

} // namespace casino::measure
