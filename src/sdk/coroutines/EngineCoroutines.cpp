/*
 * Joins both kinds of routine: an adapter turns an engine wait into a wait object on a shared
 * scene component, and an engine routine polls a custom coroutine until it has finished.
 */
#include "sdk/coroutines/EngineCoroutines.h"

#include "sdk/coroutines/YieldInstructionWrapper.h"
#include "sdk/engine/LastingObject.h"

namespace sdk::EngineCoroutines {

namespace {

class EngineCoroutineAdapter : public ICoroutineAdapter {
public:
    std::shared_ptr<ICoroutineWait> Convert(const Yielded& value) override
    {
        // Made on first use, and anew once the former runner is destroyed.
        if (!yieldRunner)
            yieldRunner = createLastingObject("Engine Coroutine Runner")->addComponent<YieldRunner>();
        return value.as<platform::Yield>() ? std::make_shared<YieldInstructionWrapper>(value, yieldRunner) : nullptr;
    }

    void Dispose() override
    {
        if (yieldRunner)
            yieldRunner->Kill();
    }

private:
    platform::Ref<YieldRunner> yieldRunner;
};

} // namespace

std::shared_ptr<ICoroutineAdapter> CreateAdapter()
{
    return std::make_shared<EngineCoroutineAdapter>();
}

platform::Routine ToEngine(std::shared_ptr<Coroutines> coroutines, Coroutine routine)
{
    const CustomCoroutine::Ptr wrapper = coroutines->Begin(routine);
    // A routine that has already finished when Begin returns skips the loop and waits for no
    // frame.
    while (!wrapper->Executed())
        co_yield platform::endOfFrame;
}

} // namespace sdk::EngineCoroutines
