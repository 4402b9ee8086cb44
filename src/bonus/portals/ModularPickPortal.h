#pragma once

#include "bonus/modular/ModularChallengeGame.h"
#include "platform/base/EnumNames.h"

namespace casino {

class BaseBonusGameOutcome;
class BasePick;

/// The choose-your-bonus screen played as one picking round of a modular game. It finds the bonus that the spin has
/// won, gives the round one pick of that kind and leftovers of the others, and starts the won bonus at the end.
class ModularPickPortal : public ModularChallengeGame {
public:
    static void describe(Description<ModularPickPortal>& type);

    enum class PortalTypeEnum { NONE = -1, PICKING = 0, FREESPINS = 1, CREDITS = 2 };

    static constexpr const char* CREDITS_BONUS_NAME_PART = "_credit_bonus";
    static constexpr const char* PORTAL_BONUS_NAME_PART = "_portal";
    static constexpr const char* PICKING_GAME_GROUP_ID = "picking";
    static constexpr const char* FREESPINS_GROUP_ID = "freespins";
    static constexpr const char* CREDITS_BONUS_GROUP_ID = "credits_bonus";

    static std::string getGroupIdForPortalType(PortalTypeEnum portalType);

    void init() override;
    void endGame() override;

    PortalTypeEnum portalType = PortalTypeEnum::NONE;

protected:
    void onCreate() override;

private:
    /// What the search for a challenge or a credit prize finds.
    struct FoundBonus {
        Shared<BaseBonusGameOutcome> outcome;
        Shared<SlotOutcome> source;
        bool isCredit = false;
    };

    static Shared<SlotOutcome> findFreespinsOutcome(const Shared<SlotOutcome>& outcome);
    static std::optional<FoundBonus> findChallengeOrCreditOutcome(
        const Shared<SlotOutcome>& outcome, const Shared<SlotOutcome>& spinOutcome);
    void createModularPortalOutcome();
    static bool hasACreditsBonus();
    /// The number of items of the round that the portal's pick is played on, or -1 when it is no picking round.
    int countItems();
    Routine endGameCoroutine();
};

ENUM_NAMES(ModularPickPortal::PortalTypeEnum, NONE, PICKING, FREESPINS, CREDITS);

} // namespace casino
