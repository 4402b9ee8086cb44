#pragma once

#include "sdk/threads/IThreadDispatcher.h"

namespace sdk {

class MainThreadQueue;

/// Runs actions on the engine's main thread, on which it must be made. Any thread may use it, its timers and its
/// heart beats, which tick at the end of every frame.
class EngineThreadDispatcher : public IThreadDispatcher {
public:
    EngineThreadDispatcher();
    ~EngineThreadDispatcher() override;

    void Invoke(Action action) override;
    std::shared_ptr<ITimer> StartTimer(float delaySeconds, Action action) override;
    std::shared_ptr<IHeartBeat> GenerateHeartBeat() override;

    /// Drops the queued actions, and stops the timers and heart beats.
    void Dispose() override;

private:
    std::shared_ptr<MainThreadQueue> queue;
};

} // namespace sdk
