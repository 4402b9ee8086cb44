#pragma once

#include "server/ServerAction.h"

namespace casino {

/// The requests that start a slot machine, spin it and play its bonuses.
class SlotAction : public ServerAction {
public:
    /// Layer to reel to stop.
    using LayerStops = OrderedMap<int, OrderedMap<int, int>>;
    /// The "stop", "reel" and "position" of each cell.
    using IndependentStops = List<OrderedMap<std::string, int>>;

    using ServerAction::ServerAction;

    static void startGame(const std::string& gameId, EventDelegate callback);

    static void spin(const std::string& gameId, int betMultiplier, int wagerAmount, int64_t flatWagerAmount,
        bool shouldAwardXPMultiplier, EventDelegate callback);

    /// A spin that asks for its stops, for testers.
    static void forceOutcome(const std::string& gameId, int betMultiplier, int wagerAmount, int64_t flatWagerAmount,
        bool shouldAwardXPMultiplier, int tierId, const List<int>& slotStops, EventDelegate callback);
    static void forceOutcome(const std::string& gameId, int betMultiplier, int wagerAmount, int64_t flatWagerAmount,
        bool shouldAwardXPMultiplier, int tierId, const List<int>& slotStops, const LayerStops& layerToReelToStop,
        EventDelegate callback);
    static void forceOutcome(const std::string& gameId, int betMultiplier, int wagerAmount, int64_t flatWagerAmount,
        bool shouldAwardXPMultiplier, int tierId, const List<int>& slotStops, const IndependentStops& independentStops,
        EventDelegate callback);

    /// Plays a bonus that a friend has sent.
    static void playBonusGame(const std::string& eventId, const std::string& bonusType);
    static void chooseBonusGame(const std::string& gameKey, const std::string& paytableSet,
        const std::string& bonusGame, const std::string& bonusGameGroup, int betMultiplier, EventDelegate callback);
    static void seenBonusSummaryScreen(const std::string& eventId);

    static void resetStaticClassData();

    /// The id of a mystery gift that the next spin is to win, or 0.
    static inline int forceMysteryGiftWin = 0;

private:
    static Shared<SlotAction> queueSpin(const std::string& gameId, int betMultiplier, int wagerAmount,
        int64_t flatWagerAmount, bool shouldAwardXPMultiplier, EventDelegate callback);
    void forceStops(int tierId, const List<int>& slotStops);

    template <typename T>
    void setProperty(const std::string& name, const T& value);
    void appendSpecificJSON(std::string& builder) const override;

    /// Name to JSON text, in the order of the batch.
    OrderedMap<std::string, std::string> properties;
};

} // namespace casino
