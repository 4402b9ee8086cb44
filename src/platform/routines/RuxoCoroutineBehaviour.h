#pragma once

#include "platform/routines/RuxoCoroutine.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"

namespace casino {

/// The base of nearly every component: it owns routines and steps them once a frame, after all updates.
///
/// A subclass that overrides lateUpdate(), onEnable() or onDisable() calls the base's, or its routines stand still.
class RuxoCoroutineBehaviour : public Component {
public:
    /// Runs the body to its first yield, inside the call. A fault in that first step is thrown to the caller.
    Shared<RuxoCoroutine> StartCoroutine(Routine routine);
    Shared<RuxoCoroutine> StartCoroutine(std::string name, Routine routine);

    /// Starts the described routine method of that name, under that name.
    Shared<RuxoCoroutine> StartCoroutine(const std::string& methodName, const Value& argument = {});

    template <typename T>
    Shared<RuxoReturnCoroutine<T>> StartCoroutine(Routine routine)
    {
        return StartCoroutine<T>({}, std::move(routine));
    }

    template <typename T>
    Shared<RuxoReturnCoroutine<T>> StartCoroutine(std::string name, Routine routine)
    {
        auto coroutine = makeShared<RuxoReturnCoroutine<T>>(this, std::move(name), std::move(routine));
        launch(coroutine);
        return coroutine;
    }

    template <typename T>
    Shared<RuxoReturnCoroutine<T>> StartCoroutine(const std::string& methodName, const Value& argument = {})
    {
        return StartCoroutine<T>(methodName, bodyOf(methodName, argument));
    }

    /// Stopping also stops the routines being waited for. It does not finish them: a routine that waits for a stopped
    /// one keeps waiting.
    void StopCoroutine(std::string_view name);
    void StopCoroutine(Shared<RuxoCoroutine> coroutine);
    void StopAllCoroutines();

    bool hasCoroutine(std::string_view name) const;
    bool hasCoroutines() const { return !m_coroutines.empty(); }
    void pauseCoroutine(std::string_view name);
    void resumeCoroutine(std::string_view name);

    const List<Shared<RuxoCoroutine>>& coroutines() const { return m_coroutines; }
    const List<Shared<RuxoCoroutine>>& runningCoroutines() const { return m_coroutines; }

    /// The routines started under that name.
    List<Shared<RuxoCoroutine>> coroutineLookup(std::string_view name) const;

    /// The same, but a Fault when there are none.
    List<Shared<RuxoCoroutine>> operator[](std::string_view name) const;

    void addCoroutine(Shared<RuxoCoroutine> coroutine);
    void removeCoroutine(const Shared<RuxoCoroutine>& coroutine);

protected:
    void lateUpdate() override;
    void onEnable() override;
    void onDisable() override;

    void startNamedRoutine(Routine body, std::string name) override;
    void releaseOwned() override;

private:
    void launch(const Shared<RuxoCoroutine>& coroutine);
    Routine bodyOf(const std::string& methodName, const Value& argument);

    List<Shared<RuxoCoroutine>> m_coroutines;
    List<Shared<RuxoCoroutine>> pausedCoroutines;
};

} // namespace casino
