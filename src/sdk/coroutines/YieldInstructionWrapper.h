/*
 * Holds an engine wait as state shared by two parties: the wrapper that a custom coroutine asks,
 * and the callback that the engine routine calls at its end.
 */
#pragma once

#include "sdk/coroutines/CoroutineWaits.h"
#include "sdk/coroutines/YieldRunner.h"

namespace sdk {

/// A wait of the engine's as a wait of a custom coroutine. Main thread only.
class YieldInstructionWrapper : public ICoroutineWait {
public:
    YieldInstructionWrapper(const Yielded& instruction, platform::Ref<YieldRunner> runner);

    bool IsDone() const override { return progress->done; }
    void Cancel() override;
    // Stores the callback without looking at done, so a caller has to ask IsDone first. The
    // dispatcher goes unused, as both ends run on the main thread.
    void NotifyWhenDone(Action callback, IThreadDispatcher&) override { progress->callback = std::move(callback); }
    void FinishNow();

    static Signal<const platform::Ref<platform::RunningRoutine>&> CoroutineStarted;
    static Signal<const platform::Ref<platform::RunningRoutine>&> CoroutineEnded;

private:
    struct Progress {
        platform::Ref<platform::RunningRoutine> engineCoroutine;
        bool done = false;
        Action callback;
    };

    platform::Ref<YieldRunner> runner;
    std::shared_ptr<Progress> progress = std::make_shared<Progress>();
};

} // namespace sdk
