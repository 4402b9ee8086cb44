/*
 * Shows the base game's own features as one block of text. On start it finds the game through the
 * open `PaytablesDialog` and joins the sentences of its data under a localized heading. With no
 * dialog or no game data it logs an error and leaves the labels alone.
 */
#include "dialogs/paytables/PaytableFeatureList.h"

#include "dialogs/paytables/PaytablesDialog.h"
#include "media/text/Localize.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/data/SlotGameData.h"

namespace casino {

REGISTER_COMPONENT(PaytableFeatureList, RuxoCoroutineBehaviour);

void PaytableFeatureList::describe(Description<PaytableFeatureList>& type)
{
    type.field("title", &PaytableFeatureList::title).field("rows", &PaytableFeatureList::rows);
}

void PaytableFeatureList::onStart()
{
    const Ref<PaytablesDialog> dialog = PaytablesDialog::instance();
    const Shared<SlotGameData> gameData = dialog ? SlotGameData::find(dialog->gameKey) : nullptr;
    if (!gameData) {
        logError("PaytableFeatureList: there is no game whose features to show.");
        return;
    }
    title->setText(Localize::text("paytable_features_heading"));
    // The sentences come from the game's data and are not looked up in `Localize`. A blank line
    // stands between two of them.
    rows->setText(join(gameData->paytableFeatures, "\n\n"));
}

} // namespace casino
