/*
 * Turns the JSON entry of one game into the names, status and resource paths that the rest of the
 * program reads. The constructor takes the game and group keys first, then copies the template
 * paths as they stand, and last builds the wing image paths. That order matters, since the image
 * folders are made from the keys. Nothing is loaded here.
 */
#include "slots/data/SlotResourceData.h"

#include "core/json/JSON.h"
#include "slots/data/SlotResourceMap.h"

namespace casino {

// A game without a group key uses its own name as the group, and an unknown status counts as
// PRODUCTION_READY. The group key and lobby image are made from earlier members, so gameName and
// groupKey must be declared before the members that use them.
SlotResourceData::SlotResourceData(const Shared<JSON>& data)
    : gameName(data->getString("game_key"))
    , groupKey(data->getString("group_key", gameName, gameName))
    , pathOverride(data->getString("path_override"))
    , gameStatus(enumFromName<GameStatus>(data->getString("status"), true).value_or(GameStatus::PRODUCTION_READY))
    , isUsingOptimizedFlattenedSymbols(data->getBool("optimized_flattened_symbols"))
    , lobbyImageFilename(SlotResourceMap::getLobbyImagePath(groupKey, gameName))
    , summaryIconPaths(data->getStringStringDict("summary_icons"))
{
    readTemplatePaths(data);
    readWingPaths(data);
}

// These are stored exactly as given, whereas wing images are placed in a folder.
void SlotResourceData::readTemplatePaths(const Shared<JSON>& data)
{
    slotTemplatePath = data->getString("base_game");
    freeSpinTemplatePath = data->getString("free_spins");
    freeSpinTemplatePathVersion2 = data->getString("free_spins_2");
    freeSpinTemplatePathVersion3 = data->getString("free_spins_3");
    portalTemplatePath = data->getString("portal");
    bonusTemplatePath = data->getString("challenge");
    creditBonusTemplatePath = data->getString("credit_bonus");
    scatterBonusTemplatePath = data->getString("scatter_bonus");
    bigWinTemplatePath = data->getString("big_win");
    superWinTemplatePath = data->getString("super_win");
    megaWinTemplatePath = data->getString("mega_win");
}

void SlotResourceData::readWingPaths(const Shared<JSON>& data)
{
    // An empty name stays empty, so no path is made for absent wings. "default" stands for the
    // game's usual file: with group "abc" and game path "abc01", "_wings_fs" gives
    // "Games/abc/abc01/Images/abc01_wings_fs". Other names are files in that same folder.
    const auto pathOf = [&](const char* key, const char* usualEnding) {
        const std::string image = data->getString(key);
        return image.empty() ? image
                             : getGameSpecificImagePath(image == "default" ? gameKeyPath() + usualEnding : image);
    };

    // Only the base game wings can be shared by a group; for "abc" they are
    // "Games/abc/abc_common/Images/abc_wings".
    const bool hasGroupWings = data->getString("basegame_wings") == "group default";
    wingsPath = hasGroupWings ? getGroupSpecificImagePath(groupKey + "_wings") : pathOf("basegame_wings", "_wings");
    freeSpinIntroWingsPath = pathOf("freespin_wings_intro", "_wings_fs_intro");
    freeSpinWingsPath = pathOf("freespin_wings", "_wings_fs");
    freeSpinWingsPath2 = pathOf("freespin_wings_2", "_wings_fs_2");
    freeSpinWingsPath3 = pathOf("freespin_wings_3", "_wings_fs_3");
    challengeWingsPath = pathOf("challenge_wings", "_wings_ch");
    challengeWingsPath2 = pathOf("challenge_wings_2", "_wings_ch_2");
    challengeWingsPath3 = pathOf("challenge_wings_3", "_wings_ch_3");
    challengeWingsPath4 = pathOf("challenge_wings_4", "_wings_ch_4");
    portalWingsPath = pathOf("portal_wings", "_wings_portal");
    bigWinWingsPath = pathOf("bigwin_wings", "_wings_bigwin");
}

std::string SlotResourceData::getGameSpecificImagePath(const std::string& imageName) const
{
    return formatText("Games/{0}/{1}/Images/{2}", groupKey, gameKeyPath(), imageName);
}

// The group key is used twice, for the group's folder and for the common folder inside it.
std::string SlotResourceData::getGroupSpecificImagePath(const std::string& imageName) const
{
    return formatText("Games/{0}/{0}_common/Images/{1}", groupKey, imageName);
}

} // namespace casino
