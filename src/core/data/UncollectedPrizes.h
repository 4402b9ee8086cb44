#pragma once

#include "core/Prelude.h"
#include "core/data/PrizeSource.h"

#include <string>

namespace casino {

/// The prizes that the server has paid and that the player is still to collect in a dialog, kept on the device too.
///
/// A game closed with such a dialog open comes back with the prize in its balance and nothing left to show it, so the
/// next start names what was left there. Each prize is kept under its source, which its dialog's collect names, so that
/// the collect takes it in (PlayerResource::collect); amounts of one source add up.
class UncollectedPrizes {
public:
    struct Prize {
        PrizeSource source = PrizeSource::LevelUp;
        /// What the player is told paid it: the dialog's own title.
        std::string title;
        int64_t credits = 0;

        bool operator==(const Prize&) const = default;
    };

    static void expect(PrizeSource source, const std::string& title, int64_t credits);
    /// Takes the credits off the prizes of that source, oldest first, and gives how many it took.
    static int64_t collect(PrizeSource source, int64_t credits);

    /// The prizes that this player left uncollected before the game last started, loaded at login. They stay kept
    /// until forgetLeftOver(), so that a game closed again before they are named names them the next time.
    static const List<Prize>& leftOver();
    static void forgetLeftOver();
    /// Reads what the device keeps for the player who has just logged in.
    static void loadFor(const std::string& playerId);

    /// This session's prizes not yet collected, oldest first.
    static const List<Prize>& waiting() { return pending; }
    /// Their credits together: what the server has booked and the player has not collected yet, which the balance
    /// that the client expects leaves out.
    static int64_t waitingCredits();

    static void resetStaticClassData();

private:
    static void save();

    static inline std::string playerId;
    static inline List<Prize> pending;
    static inline List<Prize> left;
};

} // namespace casino
