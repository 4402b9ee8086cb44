#include "dialogs/paytables/PaytableGlyph.h"

#include "app/GameState.h"
#include "core/scene/CommonTransform.h"
#include "core/text/CommonText.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/Widgets.h"
#include "slots/data/PayTable.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(PaytableGlyph, RuxoCoroutineBehaviour);

void PaytableGlyph::describe(Description<PaytableGlyph>& type)
{
    type.field("keys", &PaytableGlyph::keys)
        .field("labels", &PaytableGlyph::labels)
        .field("symbolSlot", &PaytableGlyph::symbolSlot)
        .field("containerToCenter", &PaytableGlyph::containerToCenter);
}

void PaytableGlyph::init(const Shared<PayTable>& table, const std::string& symbol)
{
    shownTable = table;
    shownSymbol = symbol;
    shownMultiplier = payMultiplier();
    List<PayTable::LineWin> wins = table->lineWins.values();
    std::erase_if(wins, [&](const auto& win) { return win.symbol != symbol; });
    std::ranges::stable_sort(wins, std::ranges::greater(), &PayTable::LineWin::symbolMatchCount);

    for (int row = 0; row < keys.count(); ++row) {
        const bool isUsed = wins.hasIndex(row);
        keys[row]->sceneObject()->setActive(isUsed);
        labels[row]->sceneObject()->setActive(isUsed);
        if (isUsed) {
            keys[row]->setText(CommonText::formatNumber(wins[row].symbolMatchCount));
            labels[row]->setText(CreditsEconomy::convertCredits(wins[row].credits * shownMultiplier));
        }
    }

    if (containerToCenter) {
        const Ref<Transform> container = containerToCenter->transform();
        CommonTransform::setX(container, -Widgets::relativeBounds(container, container).center.x);
    }
}

int64_t PaytableGlyph::payMultiplier()
{
    if (!GameState::game())
        return 1;
    // A line win pays its credits times the bet's multiplier of the machine's smallest bet, which is what the table's
    // credits are for. Pays shown at the smallest bet whatever the player bets would tell a player at three times it
    // a third of what a line pays.
    if (const Held<SlotBaseGame> game = SlotBaseGame::instance())
        return GameState::baseWagerMultiplier() * std::max<int64_t>(1, game->multiplier());
    return GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers();
}

void PaytableGlyph::showPaysAtTheBet()
{
    if (shownTable && sceneObject()->isActiveSelf() && payMultiplier() != shownMultiplier)
        init(shownTable, shownSymbol);
}

void PaytableGlyph::hide()
{
    sceneObject()->setActive(false);
}

} // namespace casino
