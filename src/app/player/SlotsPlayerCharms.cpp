/*
 * Applies the charms of the login data to the charm definitions and to the profile. bindCharms()
 * makes two passes, one over the definitions with their own records and one over the delayed
 * grants, and both hand each record to AddCharmList(). The summary of held charms and the
 * overlay's buttons are updated last, once both passes are through.
 */
#include "app/player/SlotsPlayer.h"

#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopMVL.h"
#include "store/charms/Charm.h"

namespace casino {

void SlotsPlayer::bindCharms()
{
    // Set before the early return, so that a login without charms also switches them off.
    Charm::isClientEnabled = Data::login->hasKey("charms");
    const Shared<JSON> charms = Data::login->getJSON("charms");
    if (!charms)
        return;

    delayedCharms = charms->getJsonArray("delayed");
    charmMeterPercent = charms->getFloat("charm_meter_percent");

    const List<Shared<Charm>> definitions = Charm::getList();
    for (const Shared<Charm>& charm : definitions)
        AddCharmList(charm, charms->getJSON(charm->keyName), "");
    // A delayed grant names its charm by key. Null entries and keys without a definition are
    // skipped.
    for (const Shared<JSON>& delayed : delayedCharms) {
        if (const Shared<Charm> charm = delayed ? FindCharm(definitions, delayed->getString("charm_key")) : nullptr)
            AddCharmList(charm, delayed, delayed->getString("event"));
    }

    Charm::updatePlayerHasCharm();
    if (const auto overlay = Overlay::instance(); overlay && overlay->topMVL)
        overlay->topMVL->setButtonsVisibility();
}

void SlotsPlayer::AddCharmList(const Shared<Charm>& charm, const Shared<JSON>& charmData, const std::string& eventId)
{
    if (!charmData)
        return;

    // A grant that comes with an event is worth at least one item: count 0 with an event id makes
    // one, count 0 without makes none. With count 3, all three items carry the same event id.
    int count = charmData->getInt("count");
    if (count == 0 && !eventId.empty())
        count = 1;
    for (int i = 0; i < count; ++i)
        charm->createInboxItem(false, 1, eventId);

    if (charmData->getBool("active"))
        charm->reactivate(charmData->getString("end_ts"));
    charm->setRenewTime(charmData->getInt("renew_ts"));
}

Shared<Charm> SlotsPlayer::FindCharm(const List<Shared<Charm>>& charms, const std::string& key)
{
    for (const Shared<Charm>& charm : charms) {
        if (charm->keyName == key)
            return charm;
    }
    return nullptr;
}

} // namespace casino
