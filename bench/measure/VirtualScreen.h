#pragma once

#include <string>

namespace casino::measure {

/// A virtual X screen of 1280x720 for the figures of a real window, started if the machine has one to start and
/// stopped with this object. While it runs, DISPLAY names it, so that the runs this program starts open their windows
/// on it.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    bool isRunning() const { return m_server > 0; }
    /// Why there is none, when there is none.
    const std::string& problem() const { return m_problem; }

private:
    int m_server = 0;
    std::string m_problem;
    std::string m_display;
};

} // namespace casino::measure
