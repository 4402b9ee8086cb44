/*
 * Shows the player's quest token count on a label and opens the race's map on a tap. The counter
 * created last becomes the shared instance.
 */
#include "features/quests/RaceToRichesInGameCounter.h"

#include "app/player/SlotsPlayer.h"
#include "core/text/CommonText.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(RaceToRichesInGameCounter, Component);

void RaceToRichesInGameCounter::describe(Description<RaceToRichesInGameCounter>& type)
{
    type.field("label", &RaceToRichesInGameCounter::label)
        .field("buttonCollider", &RaceToRichesInGameCounter::buttonCollider)
        .method("counterClicked", &RaceToRichesInGameCounter::counterClicked);
}

void RaceToRichesInGameCounter::onCreate()
{
    instance = Held<RaceToRichesInGameCounter>(this);
    updateCounter();
}

void RaceToRichesInGameCounter::updateCounter()
{
    // The label does not follow the balance by itself; this has to be called after the count
    // changes.
    label->setText(CommonText::formatNumber(SlotsPlayer::instance()->questCollectibles));
}

void RaceToRichesInGameCounter::counterClicked()
{
    // Without a milestone the map opens just for viewing, with no token flight and no share page.
    RaceToRichesMapDialog::showDialog(nullptr, false, "");
}

} // namespace casino
