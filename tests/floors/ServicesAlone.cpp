// The game's services (sdk, server, media, ui, services, economy) on core and the platform, linked without the game.
// That this program links at all is most of the check: a call from the services to the game leaves a symbol that
// nothing here defines.

#include "core/text/TextTable.h"
#include "media/text/Localize.h"
#include "server/DataVersions.h"

int main()
{
    using namespace casino;
    // Core's texts come from the services' own table.
    Localize::addText("spin_button", "Spin");
    Localize::isPopulated = true;
    const bool readsTheTable = TextTable::text("spin_button") == "Spin";
    // Unanswered by a game, the requests name no data version of their own.
    const bool isUnversioned = DataVersions::gameData() == "0";
    return readsTheTable && isUnversioned ? 0 : 1;
}
