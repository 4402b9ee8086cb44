#pragma once

#include "bonus/outcomes/GenericBonusGameOutcome.h"
#include "bonus/outcomes/PickemPick.h"
#include "core/Prelude.h"

namespace casino {

class JSON;
class SlotOutcome;

/// The picks of a pick'em bonus. The server sends each as the name of a pay table's card, or as an object.
class PickemOutcome : public GenericBonusGameOutcome<PickemPick> {
public:
    PickemOutcome();
    explicit PickemOutcome(const Shared<SlotOutcome>& baseOutcome);

    List<Shared<JSON>> paytableGroups;
    int initialMultiplier = 1;
    int multiplier = 0;
    /// That of the last "BAD" pick or reveal that came as an object.
    int finalMultiplier = 1;
    /// The jackpot before and after the picks' increases, scaled to the wager.
    int64_t jackpotBaseValue = 0;
    int64_t jackpotFinalValue = 0;
    int maxCardsPicked = 0;
    /// Set once a pick names a modifier.
    Shared<JSON> modifiers;

private:
    void readPaytable(const JSON& paytable);
    void readNamedPicks(const SlotOutcome& pickem);
    void readObjectPicks(const SlotOutcome& pickem);
    void addEntry(const Shared<PickemPick>& entry);
    std::string pickTextOf(const JSON& data) const;
    Shared<PickemPick> createPick(const std::string& pick, bool isReveal);
    Shared<JSON> nextBonusCard(bool isReveal);
    /// A group stands in for a card that is not there.
    Shared<JSON> cardNamed(const std::string& name) const;
    /// What the card has given comes first.
    void updatePickWithJSONData(const JSON& data, PickemPick& pick, const Shared<JSON>& sentModifiers);

    List<Shared<JSON>> cards;
    List<Shared<JSON>> bonusCards;
    Shared<JSON> gameOverCard;
    /// The bonus cards are numbered in the order in which they are picked.
    int _bonusPicks = 0;
};

} // namespace casino
