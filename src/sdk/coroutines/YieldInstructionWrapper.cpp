/*
 * Has the engine run one of its waits for a custom coroutine. An engine routine's closing callback
 * marks the shared progress done, raises the ended signal and calls whoever registered.
 */
#include "sdk/coroutines/YieldInstructionWrapper.h"

#include "sdk/util/Teardown.h"

namespace sdk {

namespace {

const Teardown teardown(Teardown::Stage::Globals, [] {
    YieldInstructionWrapper::CoroutineStarted.clear();
    YieldInstructionWrapper::CoroutineEnded.clear();
});

} // namespace

Signal<const platform::Ref<platform::RunningRoutine>&> YieldInstructionWrapper::CoroutineStarted;
Signal<const platform::Ref<platform::RunningRoutine>&> YieldInstructionWrapper::CoroutineEnded;

YieldInstructionWrapper::YieldInstructionWrapper(const Yielded& instruction, platform::Ref<YieldRunner> runner)
    : runner(runner)
{
    // The callback owns the progress and not the wrapper, so it may run after the wrapper is gone.
    const auto finished = [progress = progress] {
        progress->done = true;
        CoroutineEnded.raise(progress->engineCoroutine);
        if (progress->callback)
            progress->callback();
    };
    progress->engineCoroutine = runner->startRoutine(YieldRunner::RunYieldInstruction(instruction, finished));
    CoroutineStarted.raise(progress->engineCoroutine);
}

void YieldInstructionWrapper::Cancel()
{
    if (runner && progress->engineCoroutine)
        runner->stopRoutine(progress->engineCoroutine);
}

void YieldInstructionWrapper::FinishNow()
{
    // Stopping the engine routine first keeps the callback from running a second time.
    Cancel();
    progress->done = true;

    // A copy, because the resumed routine lets go of this wait.
    if (const Action callback = progress->callback)
        callback();
}

} // namespace sdk
