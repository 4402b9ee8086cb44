#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The game data of the last few machines played. A machine's data file adds to the app-wide tables (pay tables,
/// reel strips, bonus games and their pay tables, ladders, sounds and the game's own data); this remembers what each
/// file brought, and takes out the entries of a machine that is no longer kept, so that a player who tries every
/// machine does not hold them all. Entries that the login's data brought, or that a kept machine's file also lists,
/// stay. A machine let go fetches its data again on its next visit.
class RecentGameData {
public:
    /// The machine being played and the ones before it.
    static constexpr int keptGames = 4;

    /// Takes note of what the game's data file brings, before it is registered, and lets go of the oldest machine
    /// when more than `keptGames` are held.
    static void admit(const std::string& gameKey, const JSON& data);
    /// The game's data, already held, is in use again.
    static void use(const std::string& gameKey);
    static bool isKept(const std::string& gameKey);
    /// Takes out of the tables what only this game's file brought.
    static void release(const std::string& gameKey);

    static void resetStaticClassData();
};

} // namespace casino
