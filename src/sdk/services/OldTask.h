#pragma once

#include <functional>

namespace sdk {

/// A job that the process manager runs by time.
// TODO(sdk services): it only keeps its settings; ids, execution and events are missing.
class OldTask {
public:
    /// Gets the seconds since its last run, and tells whether this run counts as a repetition.
    using Runner = std::function<bool(float)>;

    explicit OldTask(Runner taskRunner) {}

    float StartDelay() const { return startDelay; }
    float RepetitionDelay() const { return repetitionDelay; }
    int RepetitionLimit() const { return repetitionLimit; }
    void SetStartDelay(float seconds) { startDelay = seconds >= 0 ? seconds : startDelay; }
    void SetRepetitionDelay(float seconds) { repetitionDelay = seconds >= 0 ? seconds : repetitionDelay; }
    void SetRepetitionLimit(int limit) { repetitionLimit = limit >= 1 ? limit : repetitionLimit; }

private:
    float startDelay = 0;
    float repetitionDelay = 0;
    int repetitionLimit = 0;
};

} // namespace sdk
