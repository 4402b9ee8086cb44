/*
 * Builds the list of pages for the current game's pay table and finds the licence behind its legal
 * page. `initInfo` empties the lists and refills them through `addPage`, in the order symbols,
 * bonus games, legal page. `licenseOf` is static, so that the page list made in
 * PaytableFeature.cpp can use the same rule.
 */
#include "dialogs/paytables/PaytableDialogIndex.h"

#include "app/GameState.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "media/edition/SkuResources.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotLicense.h"

namespace casino {

REGISTER_COMPONENT(PaytableDialogIndex, RuxoCoroutineBehaviour);

namespace {

constexpr const char* commonPagesPath = "Templates/Dialogs/Paytables/Game Pages/common/";

} // namespace

void PaytableDialogIndex::describe(Description<PaytableDialogIndex>& type)
{
    type.field("pages", &PaytableDialogIndex::pages)
        .field("titleKeys", &PaytableDialogIndex::titleKeys)
        .field("typeOffset", &PaytableDialogIndex::typeOffset)
        .field("copyrightTitleLoc", &PaytableDialogIndex::copyrightTitleLoc)
        .field("copyrightBodyLoc", &PaytableDialogIndex::copyrightBodyLoc);
}

void PaytableDialogIndex::initInfo()
{
    pages.clear();
    titleKeys.clear();
    typeOffset.clear();

    // The order of these calls is the order of the entries. `pageListWithFeature` names the same
    // templates and title keys, so a change to them here belongs there too.
    addPage("PageSymbols", "game_symbols", 0);
    if (const Shared<SlotGameData> gameData = SlotGameData::find(GameState::gameKey())) {
        // A game with three bonus games gets the same template three times, with the offsets 0, 1
        // and 2 telling the pages apart.
        for (int i = 0; i < gameData->bonusGames.count(); ++i)
            addPage("PageBonusSingle", "bonus_game", i);
    }

    const Shared<SlotLicense> license = licenseOf(GameState::gameKey());
    // Both keys are written even without a licence, so that those of an earlier game do not
    // linger.
    copyrightTitleLoc = license ? license->legal_title : "";
    copyrightBodyLoc = license ? license->legal_body : "";
    if (license)
        addPage("PageCopyright", "legal", 0);
}

Shared<SlotLicense> PaytableDialogIndex::licenseOf(const std::string& gameKey)
{
    const Shared<LobbyGame> game = LobbyGame::find(gameKey);
    if (!game)
        return nullptr;
    // The game's own licence wins over its group's. When the game names one that cannot be found,
    // the group is not tried.
    if (!game->license.empty())
        return SlotLicense::find(game->license);
    if (game->groupInfo && !game->groupInfo->license.empty())
        return SlotLicense::find(game->groupInfo->license);

    // This decides no more than whether the lack of a licence is worth a warning; the result is
    // null either way.
    const bool isOwnTheme = containsText(gameKey, "gen") || gameKey == "lbb01";
    if (!isOwnTheme)
        logWarning("No license info found for the game or group");
    return nullptr;
}

void PaytableDialogIndex::addPage(const std::string& name, const std::string& titleKey, int offset)
{
    // One push to each list keeps them the same length, so that one number finds a page, its title
    // and its offset.
    pages.push_back(SkuResources::loadSkuSpecificResourceTemplate(commonPagesPath + name));
    titleKeys.push_back(titleKey);
    typeOffset.push_back(offset);
}

} // namespace casino
