#pragma once

#include "core/Prelude.h"

namespace casino {

class SlotModule;

/// The modules of a machine that answer yes to a test, in component order. ReelGame::modulesThat() makes one.
///
/// A module is asked only when its turn comes, so what an earlier one did, even over many frames, can change its
/// answer. Destroyed modules are passed over. Every way of running a hook is a loop over a walk, or a question to it:
///
///     for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnPreSpin))
///         co_yield StartCoroutine(module->executeOnPreSpin());
template <typename Test>
class ModuleWalk {
public:
    using Modules = List<Ref<SlotModule>>;

    struct End {};

    struct Cursor {
        Ref<SlotModule> operator*() const { return (*walk.modules)[index]; }
        void operator++() { index = walk.nextFrom(index + 1); }
        bool operator==(End) const { return index >= walk.modules->count(); }

        const ModuleWalk& walk;
        int index;
    };

    ModuleWalk(Held<const Modules> modules, Test test)
        : modules(std::move(modules))
        , test(std::move(test))
    {
    }

    Cursor begin() const { return {*this, nextFrom(0)}; }
    End end() const { return {}; }

    /// None when all say no. Those after it are not asked.
    Ref<SlotModule> first() const
    {
        const Cursor cursor = begin();
        return cursor == end() ? nullptr : *cursor;
    }

    bool any() const { return static_cast<bool>(first()); }

    /// Asks every module now.
    Modules all() const
    {
        Modules found;
        for (const Ref<SlotModule>& module : *this)
            found.push_back(module);
        return found;
    }

private:
    int nextFrom(int index) const
    {
        while (index < modules->count() && !((*modules)[index] && test(*(*modules)[index])))
            ++index;
        return index;
    }

    Held<const Modules> modules;
    Test test;
};

} // namespace casino
