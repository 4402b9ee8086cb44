#pragma once

#include <atomic>

namespace platform {

/// Where the engine gets the time. It may be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds from some fixed moment; they never run backwards.
    virtual double elapsedSeconds() const = 0;
    virtual double unixSeconds() const = 0;

    static const Clock& system();
};

/// A clock that moves only when it is told to.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double unixStart)
        : m_unixStart(unixStart)
    {
    }

    double elapsedSeconds() const override { return m_elapsed; }
    double unixSeconds() const override { return m_unixStart + m_elapsed; }
    void advance(double seconds) { m_elapsed = m_elapsed + seconds; }

private:
    double m_unixStart;
    std::atomic<double> m_elapsed = 0;
};

} // namespace platform
