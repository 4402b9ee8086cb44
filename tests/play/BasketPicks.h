#pragma once

#include "core/json/JSON.h"
#include "games/oz01/Oz01BasketButton.h"
#include "games/oz01/oz01FreeSpins.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/buttons/Button.h"
#include "slots/data/SlotOutcome.h"

#include <algorithm>

namespace casino::BasketPicks {

/// oz01's free spins, while they run.
inline Held<oz01FreeSpins> game()
{
    return FreeSpinGame::instance().as<oz01FreeSpins>();
}

/// The pick is open and waits for its tap.
inline bool isTakingTaps()
{
    return game() && game()->isShining
        && std::ranges::any_of(
            game()->basketButtons, [](const Ref<Oz01BasketButton>& basket) { return basket->button->isClickable(); });
}

/// The card that the spin of the open pick names, or none.
inline Shared<JSON> namedCard()
{
    for (const Shared<SlotOutcome>& sub : game()->outcome->getSubOutcomes()) {
        for (const Shared<JSON>& card : game()->bonusCards) {
            if (sub->getOutcomeType() == SlotOutcome::OUTCOME_TYPE_BONUS_SYMBOL
                && sub->getWinId() == card->getInt("id"))
                return card;
        }
    }
    return nullptr;
}

/// The baskets left at the end are showing, greyed, what they held.
inline bool areLeftBasketsRevealed()
{
    return game() && std::ranges::any_of(game()->basketButtons, [](const Ref<Oz01BasketButton>& basket) {
        return !basket->beenPicked && basket->label->color().r < 0.6f;
    });
}

/// The first basket not yet picked, or -1.
inline int firstUnpicked()
{
    for (int index = 0; index < game()->basketButtons.count(); ++index) {
        if (!game()->basketButtons[index]->beenPicked)
            return index;
    }
    return -1;
}

} // namespace casino::BasketPicks
