#pragma once

#include "bonus/outcomes/BaseBonusGameOutcome.h"

#include <optional>

namespace casino {

/// What the player's actions in a bonus will turn out to be, in the server's order. Taking one removes it.
template <typename T>
class GenericBonusGameOutcome : public BaseBonusGameOutcome {
public:
    using Queue = std::optional<List<Shared<T>>>;

    int entryCount() const { return entries ? entries->count() : 0; }
    int revealCount() const { return reveals ? reveals->count() : 0; }
    Shared<T> lookAtNextEntry() const { return entryCount() > 0 ? entries->front() : nullptr; }
    virtual Shared<T> getNextEntry() { return getNextBonusGameEntry(entries); }
    Shared<T> getNextReveal() { return getNextBonusGameEntry(reveals); }

    static Shared<T> getNextBonusGameEntry(Queue& list)
    {
        if (!list)
            logError("BonusGameOutcome -- getNextBonusGameEntry -- list was null");
        if (!list || list->empty())
            return nullptr;
        Shared<T> next = list->front();
        list->removeAt(0);
        return next;
    }

    Queue entries;
    /// What lies under the choices that the player did not make.
    Queue reveals;
};

} // namespace casino
