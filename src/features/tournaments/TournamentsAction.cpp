/*
 * Builds the tournament requests. Each static function makes an action of one type and fills in
 * the fields that type uses, and the property table says which fields belong to which type when
 * the JSON is written.
 */
#include "features/tournaments/TournamentsAction.h"

#include "server/ActionPriority.h"

namespace casino {

TournamentsAction::TournamentsAction(ActionPriority priority, std::string type)
    : ServerAction(priority, std::move(type))
{
}

void TournamentsAction::getInfo(int64_t wager, const std::string& gameKey)
{
    // The wager and game key are set after the constructor has run, so nothing done during
    // construction can rely on them.
    const auto action = makeShared<TournamentsAction>(ActionPriority::HIGH, UPDATE);
    action->wager = wager;
    action->gameKey = gameKey;
}

void TournamentsAction::claimWin(const std::string& eventID)
{
    makeShared<TournamentsAction>(ActionPriority::HIGH, CLAIM_WIN)->eventID = eventID;
}

void TournamentsAction::getShout()
{
    makeShared<TournamentsAction>(ActionPriority::NORMAL, GET_SHOUT);
}

const ServerAction::PropertyTable& TournamentsAction::propertiesLookup()
{
    static const PropertyTable table = {
        {UPDATE, {WAGER, GAME_KEY}},
        {CLAIM_WIN, {EVENT_ID}},
        {GET_SHOUT, {}},
    };
    return table;
}

void TournamentsAction::appendSpecificJSON(std::string& builder) const
{
    // All three values are handed over whatever the type; for a claim the table lists the event
    // alone.
    appendListedProperties(builder, propertiesLookup(), {{EVENT_ID, eventID}, {WAGER, wager}, {GAME_KEY, gameKey}});
}

} // namespace casino
