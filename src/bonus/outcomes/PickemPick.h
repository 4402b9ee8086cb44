#pragma once

#include "bonus/outcomes/CorePickData.h"
#include "core/Prelude.h"

namespace casino {

class JSON;

/// One item of a pick'em bonus, picked or only revealed.
class PickemPick : public CorePickData {
public:
    using Groups = List<Shared<JSON>>;

    static constexpr const char* GAMEOVER_JSON_VALUE = "game_over";
    static constexpr const char* JACKPOT_INCREASE_KEY = "jackpot_increase";
    static constexpr const char* JACKPOT_AWARDED_KEY = "jackpot_credits_awarded";

    PickemPick() = default;
    /// A constructor cannot reach an override, so a subclass that reads more calls parsePick() from its own.
    PickemPick(const Shared<JSON>& card, const std::string& pickText, const Groups& paytableGroups);

    /// There may be no card.
    virtual void parsePick(const Shared<JSON>& card, const std::string& pickText, const Groups& paytableGroups);
    void setSubsequentBonusGame(const Groups& paytableGroups);
    void setIsJackpot(const Groups& paytableGroups);
    /// Of two groups with one code, the later.
    static Shared<JSON> findGroup(const Groups& paytableGroups, const std::string& code);

    int revealCount() const { return reveals.count(); }
    void addReveals(const List<Shared<JSON>>& pickSpecificReveals, const Groups& paytableGroups);
    Shared<PickemPick> getNextReveal() { return reveals.empty() ? nullptr : reveals.takeAt(0); }

    std::string ToString() const;

    /// From the pick's group. It hides the flag of CorePickData, which stays false.
    bool isJackpot = false;
    bool isBonus = false;
    bool isProgressive = false;
    bool isPrize = false;
    int quantity = 0;
    bool isCollectAll = false;
    std::string groupId;
    /// Both are scaled to the wager.
    int64_t jackpotIncrease = 0;
    int64_t jackpotAwarded = 0;
    List<Shared<PickemPick>> reveals;

private:
    Shared<JSON> ownGroup(const Groups& paytableGroups) const;
};

} // namespace casino
