#pragma once

#include "platform/routines/IRuxoYieldInstruction.h"
#include "platform/scene/Routine.h"

#include <exception>
#include <string>

namespace casino {

class RuxoCoroutineBehaviour;

/// A routine body with the state of its run. Its target steps it; other routines can wait for it.
class RuxoCoroutine : public IRuxoYieldInstruction {
public:
    RuxoCoroutine(Ref<RuxoCoroutineBehaviour> owner, std::string name, Routine body);

    bool isFinished() const override { return finished && started; }

    bool paused() const { return m_paused; }

    /// Travels down to whatever the routine is waiting for.
    void setPaused(bool paused) override;

    void start() override;
    void update(float deltaTime) override;
    void finish() override { finished = true; }

    /// Only its own target advances it, never a routine that waits for it.
    bool pollWait(float) override { return isFinished(); }

    /// Advances the body by one yield, whatever it is waiting for.
    void Next();

    const Yield& current() const { return subRoutines.current(); }

    /// The class that the routine runs on, for diagnostics.
    std::string className() const;

    const Ref<RuxoCoroutineBehaviour> target;
    const std::string name;
    bool started = false;
    bool finished = false;
    std::exception_ptr exception;

private:
    friend class RuxoCoroutineBehaviour;

    Routine subRoutines;
    bool m_paused = false;
};

/// A routine that ends with a result, by yielding a Value that holds a T.
template <typename T>
class RuxoReturnCoroutine : public RuxoCoroutine {
public:
    using RuxoCoroutine::RuxoCoroutine;

    /// Throws the exception that ended the routine, if one did.
    T ReturnValue() const
    {
        if (exception)
            std::rethrow_exception(exception);
        return m_returnValue;
    }

    void update(float deltaTime) override
    {
        // A result from the very first step is no unsupported wait.
        if (takeResult())
            return;
        RuxoCoroutine::update(deltaTime);
        takeResult();
    }

private:
    bool takeResult()
    {
        if (current().kind != Yield::Kind::Value || !current().value.template is<T>())
            return false;
        m_returnValue = current().value.template as<T>();
        finished = true;
        return true;
    }

    T m_returnValue{};
};

} // namespace casino
