/*
 * Spreads a game's bonus list over the entries of one page. `init` takes the game from the open
 * `PaytablesDialog`, hands consecutive bonus keys to its `PaytableBonus` entries from the given
 * number on, and hides the entries left over. Without a dialog or game data it logs an error and
 * leaves the entries untouched.
 */
#include "dialogs/paytables/PaytableBonusIndex.h"

#include "dialogs/paytables/PaytableBonus.h"
#include "dialogs/paytables/PaytablesDialog.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotGameData.h"

namespace casino {

REGISTER_COMPONENT(PaytableBonusIndex, RuxoCoroutineBehaviour);

void PaytableBonusIndex::describe(Description<PaytableBonusIndex>& type)
{
    type.field("bonuses", &PaytableBonusIndex::bonuses);
}

void PaytableBonusIndex::init(int bonusWalk)
{
    const Ref<PaytablesDialog> dialog = PaytablesDialog::instance();
    if (!dialog) {
        logError("Can't find parent PaytableDialog in PaytableBonusIndex.");
        return;
    }
    const Shared<SlotGameData> gameData = SlotGameData::find(dialog->gameKey);
    if (!gameData) {
        logError("Can't find game: " + dialog->gameKey + " in PaytableBonusIndex.");
        return;
    }

    for (int i = 0; i < bonuses.count(); ++i) {
        // With two entries, three bonus games and `bonusWalk` 2, the first entry shows bonus 2 and
        // the second, asking for number 3, is hidden.
        if (gameData->bonusGames.hasIndex(bonusWalk + i))
            bonuses[i]->init(dialog->gameKey, gameData->bonusGames[bonusWalk + i]);
        else
            bonuses[i]->hide();
    }
}

} // namespace casino
