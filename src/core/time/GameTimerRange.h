#pragma once

#include "core/Prelude.h"
#include "platform/base/DateTime.h"
#include "platform/base/Event.h"

namespace platform {
class RichText;
}

namespace casino {

class Dict;
class GameTimer;

/// A window of time between two server timestamps, which keeps labels counting down and calls back when it ends.
class GameTimerRange : public Counted {
public:
    enum class TimeFormat { END_DATE, START_DATE, REMAINING };
    enum class State { Before, During, After, Unknown };
    using onExpireDelegate = Delegate<void(Shared<Dict> args, Shared<GameTimerRange> originalTimer)>;

    GameTimerRange(int startTimestamp, int endTimestamp, bool isRangeEnabled = true);
    static Shared<GameTimerRange> createWithTimeRemaining(int secondsRemaining);

    void init(int startTimestamp, int endTimestamp);
    /// A timestamp below 1 leaves that side open. An end before the start changes nothing.
    void startTimers(int startTimestamp, int endTimestamp);

    State getState() const;
    bool isActive() const;
    bool isExpired() const;
    int timeRemaining() const;
    std::string timeRemainingFormatted() const;
    std::string timeRemainingFormattedMS(float space) const;
    std::string startDateFormatted() const;
    std::string endDateFormatted() const;
    Shared<GameTimerRange> effectiveMainTimer();

    /// Writes the label now and, for REMAINING, again every second. `richTextColor` is an opening colour tag.
    void registerLabel(const Ref<RichText>& label, TimeFormat format = TimeFormat::REMAINING,
        bool keepCurrentText = false, const std::string& richTextColor = {});
    void clearLabels();
    void updateText();

    /// Has the function called at the end, or `triggerTime` seconds before it. An expired range takes none.
    void registerFunction(const onExpireDelegate& function, const Shared<Dict>& args = nullptr, int triggerTime = 0);
    void removeFunction(const onExpireDelegate& function);
    void clearEvent();
    void callEvent();

    /// Called every frame. Once a second it rewrites the labels and ends the ranges that have run out.
    static void update();

    Event<Shared<Dict>, Shared<GameTimerRange>> timerExpiredEvent;
    Shared<GameTimer> endTimer;
    DateTime startDate;
    DateTime endDate;
    int startTimestamp = 0;
    int endTimestamp = 0;

private:
    struct BoundLabel {
        Ref<RichText> label;
        std::string baseText;
        std::string richTextColor;
    };

    std::string formatted(TimeFormat format) const;
    bool isBound(const Ref<RichText>& label) const;
    void joinUpdateList();
    void tick();

    List<BoundLabel> boundLabels;
    Shared<Dict> arguments;
    Shared<GameTimer> startTimer;
    /// For a range that was made to fire early, the range that it stands for.
    Shared<GameTimerRange> mainTimer;
};

} // namespace casino
