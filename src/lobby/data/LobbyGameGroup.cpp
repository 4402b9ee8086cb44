/*
 * Reads the machine groups from the global data and fills the catalogue from them. The reader
 * registered at the end hands the array to populateAll(), which loads the blacklist and passes
 * each group on; every machine that isn't blacklisted then goes to LobbyGame::create().
 */
#include "lobby/data/LobbyGameGroup.h"

#include "core/data/Data.h"
#include "core/data/GlobalDataReaders.h"
#include "core/data/LiveData.h"
#include "core/json/JSON.h"
#include "lobby/data/LobbyGame.h"
#include "platform/storage/Resources.h"

namespace casino {

REGISTER_RESET(LobbyGameGroup);

void LobbyGameGroup::populateAll(const List<Shared<JSON>>& groups)
{
    // Loaded before the groups, because createGameGroup() tests each machine against it.
    blacklist = Data::liveData->getArray("GAMES_BLACKLIST");
    for (const Shared<JSON>& group : groups)
        createGameGroup(group);
    // Comes last, so a test machine that is created replaces one with the same key.
    if (const auto testGroup = Resources::read("Test Data/LobbyGameGroup.json"))
        createGameGroup(JSON::parse(*testGroup));
}

void LobbyGameGroup::createGameGroup(const Shared<JSON>& data)
{
    const auto group = makeShared<LobbyGameGroup>();
    group->keyName = data->getString("key_name");
    group->license = data->getString("license");
    group->clickSound = data->getString("click_sound");
    group->isActive = data->getBool("is_active");
    // The group's own fields are filled by now, as LobbyGame::create() reads its licence and
    // active flag at once.
    for (const Shared<JSON>& game : data->getJsonArray("slots_games")) {
        if (!blacklist.contains(game->getString("key_name")))
            LobbyGame::create(game, group);
    }
}

namespace {

void readGameGroups(const Shared<JSON>& data)
{
    LobbyGameGroup::populateAll(data->getJsonArray("slots_game_groups"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("LobbyGameGroup", readGameGroups, "SlotLicense");

} // namespace casino
