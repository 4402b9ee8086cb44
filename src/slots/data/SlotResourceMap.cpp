/*
 * Keeps one record of paths per game and turns a game key into a loaded asset or a new scene
 * instance. populateAll fills the shared map from a resource text; until then lookups find nothing
 * and loads fail. The public calls pick a path field, pathOf reads it, and load starts the asset
 * load or reports a failure at once; createInstance adds instantiation and symbol pictures.
 * Results come back only through the delegates. A caller sets freeSpinType before
 * createFreeSpinInstance, which uses it up.
 */
#include "slots/data/SlotResourceMap.h"

#include "bonus/BonusGameManager.h"
#include "core/collections/Dict.h"
#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"
#include "media/art/SymbolArt.h"
#include "media/audio/GameSounds.h"
#include "media/bundles/AssetBundleManager.h"
#include "media/edition/SkuResources.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

namespace {

constexpr const char* MAP_PATH = "Data/slot_resource_map";

using Path = std::string SlotResourceData::*;

OrderedMap<std::string, Shared<SlotResourceData>> games;

// An unknown game and a game without this path both give an empty string, so load turns both into
// the same failure.
std::string pathOf(const std::string& gameKey, Path path)
{
    const Shared<SlotResourceData> data = games.valueOr(gameKey);
    return data ? (*data).*path : "";
}

// Failure delegates are optional and default to an empty one, so they must be tested before the
// call.
void fail(const AssetFailDelegate& failure, const std::string& what, const Shared<Dict>& data = {})
{
    if (failure)
        failure(what, data);
}

// With an empty path nothing is requested: the failure delegate runs before this returns and gets
// the game key where a path would stand.
void load(const std::string& gameKey, const std::string& path, const AssetLoadDelegate& success,
    const AssetFailDelegate& failure, const Shared<Dict>& data = {})
{
    const auto onFailure = [failure](std::string failedPath, Shared<Dict> failedData) {
        fail(failure, failedPath, failedData);
    };
    if (path.empty())
        onFailure(gameKey, data);
    else
        AssetBundleManager::load(path, success, onFailure, data);
}

// Works as a chain: load fetches the template, onLoad checks and instantiates it, and either step
// can end in onFailure, which logs the operation and the game before it tells the caller.
void createInstance(const std::string& operation, const std::string& gameKey, Path path,
    const AssetLoadDelegate& success, const AssetFailDelegate& failure)
{
    const auto onFailure = [=](std::string what, Shared<Dict>) {
        logError("Failed to instantiate resource: SlotResourceMap." + operation + "(" + gameKey + ")");
        fail(failure, what);
    };
    const auto onLoad = [=](std::string loadedPath, Value asset, Shared<Dict>) {
        // An asset that loaded but is not a scene object counts as a failure, reported with its
        // path.
        if (!asset.is<Ref<SceneObject>>())
            onFailure(loadedPath, nullptr);
        else if (const Ref<SceneObject> instance = instantiate(asset.as<Ref<SceneObject>>()); success) {
            // The words of a machine's scenes, a feature's banner or a bonus's intro, name its symbols by their
            // emoji and show the drawings that its reels show.
            SymbolArt::showPicturesInTexts(instance, SymbolArt::inlinePicturesOfMachine(gameKey));
            success(loadedPath, instance, nullptr);
        }
    };
    load(gameKey, pathOf(gameKey, path), onLoad, onFailure);
}

} // namespace

REGISTER_RESET(SlotResourceMap);

// Replaces the whole map, but only once the text has parsed: a missing or invalid text logs an
// error and leaves the earlier entries in place.
void SlotResourceMap::populateAll()
{
    const std::optional<std::string> text = SkuResources::loadSkuSpecificResourceText(MAP_PATH);
    const Shared<JSON> json = text ? JSON::parse(*text) : nullptr;
    if (!json || !json->isValid()) {
        logError(std::string("SlotResourceMap.populateAll(): cannot read ") + MAP_PATH);
        return;
    }

    games.clear();
    for (const auto& entry : json->getJsonArray("games")) {
        const auto data = makeShared<SlotResourceData>(entry);
        games.set(data->gameName, data);
    }
}

// Also puts freeSpinType back, so a choice made before the reset does not reach a later free spin.
void SlotResourceMap::resetStaticClassData()
{
    games.clear();
    freeSpinType = 0;
}

const OrderedMap<std::string, Shared<SlotResourceData>>& SlotResourceMap::map()
{
    return games;
}

Shared<SlotResourceData> SlotResourceMap::getData(Key gameKey)
{
    return games.valueOr(gameKey);
}

bool SlotResourceMap::hasEntry(Key gameKey)
{
    return games.contains(gameKey);
}

bool SlotResourceMap::isGameUsingOptimizedFlattenedSymbols(Key gameKey)
{
    const Shared<SlotResourceData> data = getData(gameKey);
    return data && data->isUsingOptimizedFlattenedSymbols;
}

// Looks only at the first template; a game with just a second or third version gives false.
bool SlotResourceMap::gameHasFreespinsTemplate(Key gameKey)
{
    return !pathOf(gameKey, &SlotResourceData::freeSpinTemplatePath).empty();
}

bool SlotResourceMap::hasPortalTemplatePath(Key gameKey)
{
    return !pathOf(gameKey, &SlotResourceData::portalTemplatePath).empty();
}

bool SlotResourceMap::isGameUsingBigWinWings(Key gameKey)
{
    return !pathOf(gameKey, &SlotResourceData::bigWinWingsPath).empty();
}

// Folder "a", file "b" and size "1X2" give "lobby_options/a/b_1X2_JXT.jpg"; without a size the
// result is "lobby_options/a/b.jpg".
std::string SlotResourceMap::getLobbyImagePath(
    const std::string& folderName, const std::string& baseFilename, const std::string& size)
{
    if (size.empty())
        return formatText("lobby_options/{0}/{1}.jpg", folderName, baseFilename);
    return formatText("lobby_options/{0}/{1}_{2}_JXT.jpg", folderName, baseFilename, size);
}

// A chosen version that the game lacks is a failure: there is no fallback to the usual template.
void SlotResourceMap::createFreeSpinInstance(Key gameKey, Loaded success, Failed failure)
{
    Path path = &SlotResourceData::freeSpinTemplatePath;
    if (freeSpinType == 1)
        path = &SlotResourceData::freeSpinTemplatePathVersion2;
    else if (freeSpinType == 2)
        path = &SlotResourceData::freeSpinTemplatePathVersion3;

    // The choice holds for one call. The path is already picked, so clearing it here does not
    // affect this load, and the next call gets the usual template unless the type is set again.
    freeSpinType = 0;
    createInstance("createFreeSpinInstance", gameKey, path, success, failure);
}

void SlotResourceMap::releaseBonusTemplates(Key gameKey)
{
    const Shared<SlotResourceData> data = getData(gameKey);
    if (!data)
        return;
    for (const Path path : {&SlotResourceData::freeSpinTemplatePath, &SlotResourceData::freeSpinTemplatePathVersion2,
             &SlotResourceData::freeSpinTemplatePathVersion3, &SlotResourceData::portalTemplatePath,
             &SlotResourceData::bonusTemplatePath, &SlotResourceData::creditBonusTemplatePath,
             &SlotResourceData::scatterBonusTemplatePath}) {
        const std::string& resource = (*data).*path;
        // A bonus drawn by the base game's own template lives as long as the game.
        if (resource.empty() || resource == data->slotTemplatePath)
            continue;
        Templates::unload(resource);
        Resources::forget(resource);
    }
}

void SlotResourceMap::createSlotInstance(Key gameKey, Loaded success, Failed failure)
{
    createInstance("createSlotInstance", gameKey, &SlotResourceData::slotTemplatePath, success, failure);
}

void SlotResourceMap::createPortalInstance(Key gameKey, Loaded success, Failed failure)
{
    createInstance("createPortalInstance", gameKey, &SlotResourceData::portalTemplatePath, success, failure);
}

void SlotResourceMap::createBonusInstance(Key gameKey, Loaded success, Failed failure)
{
    createInstance("createBonusInstance", gameKey, &SlotResourceData::bonusTemplatePath, success, failure);
}

void SlotResourceMap::createCreditBonusInstance(Key gameKey, Loaded success, Failed failure)
{
    createInstance("createCreditBonusInstance", gameKey, &SlotResourceData::creditBonusTemplatePath, success, failure);
}

void SlotResourceMap::createScatterBonusInstance(Key gameKey, Loaded success, Failed failure)
{
    createInstance(
        "createScatterBonusInstance", gameKey, &SlotResourceData::scatterBonusTemplatePath, success, failure);
}

// Goes straight to load, so the asset arrives as it was loaded: no type check, no instance and no
// symbol pictures. The super and mega wins work the same way.
void SlotResourceMap::getBigWin(Key gameKey, Loaded success, Failed failure)
{
    load(gameKey, pathOf(gameKey, &SlotResourceData::bigWinTemplatePath), success, failure);
}

void SlotResourceMap::getSuperWin(Key gameKey, Loaded success, Failed failure)
{
    load(gameKey, pathOf(gameKey, &SlotResourceData::superWinTemplatePath), success, failure);
}

void SlotResourceMap::getMegaWin(Key gameKey, Loaded success, Failed failure)
{
    load(gameKey, pathOf(gameKey, &SlotResourceData::megaWinTemplatePath), success, failure);
}

// Tries two paths in turn for a known game. The caller hears of a failure only when the group's
// image cannot be loaded either.
void SlotResourceMap::createPaytableImage(Key gameKey, const std::string& imageBaseName, Loaded success, Failed failure)
{
    const Shared<SlotResourceData> data = getData(gameKey);
    if (!data) {
        fail(failure, gameKey);
        return;
    }

    const std::string gamePath = data->getGameSpecificImagePath(imageBaseName);
    const std::string groupPath = data->getGroupSpecificImagePath(imageBaseName);
    // The first failure is not passed on but starts the group load. The dictionary sent with that
    // load names both paths, the group's as IMAGE_PATH and the game's as OPTION1.
    load(gameKey, gamePath, success, [=](std::string, Shared<Dict>) {
        load(gameKey, groupPath, success, failure, Dict::create(D::IMAGE_PATH, groupPath, D::OPTION1, gamePath));
    });
}

// An unknown game and a bonus type without an icon both log a warning and then fail through load,
// which reports the game key.
void SlotResourceMap::getSummaryIcon(Key gameKey, const std::string& gameType, Loaded success, Failed failure)
{
    const Shared<SlotResourceData> data = getData(gameKey);
    const std::string path = data ? data->summaryIconPaths.valueOr(gameType) : "";
    if (path.empty())
        logWarning(formatText("No Summary Icon found for {0} - {1} bonus", gameKey, gameType));
    load(gameKey, path, success, failure);
}

// In free spins this tries freeSpinWingsPath, then wingsPath. In another bonus it tries
// portalWingsPath, challengeWingsPath, then wingsPath. A game with only challenge and normal wings
// thus gets the challenge ones in a bonus and the normal ones in free spins.
void SlotResourceMap::getWings(Key gameKey, Loaded success, Failed failure, Arguments data)
{
    std::string path;
    if (FreeSpinGame::instance())
        path = pathOf(gameKey, &SlotResourceData::freeSpinWingsPath);
    // The free spin test is repeated because path is also empty for free spins without wings of
    // their own; those skip the bonus wings.
    if (path.empty() && BonusGameManager::isBonusGameActive() && !FreeSpinGame::instance()) {
        path = pathOf(gameKey, &SlotResourceData::portalWingsPath);
        if (path.empty())
            path = pathOf(gameKey, &SlotResourceData::challengeWingsPath);
    }
    load(gameKey, path.empty() ? pathOf(gameKey, &SlotResourceData::wingsPath) : path, success, failure, data);
}

// This and the getters below read one fixed field and do not fall back: an empty path fails, even
// if the game has normal wings.
void SlotResourceMap::getNormalWings(Key gameKey, Loaded success, Failed failure, Arguments data)
{
    load(gameKey, pathOf(gameKey, &SlotResourceData::wingsPath), success, failure, data);
}

void SlotResourceMap::getPortalWings(Key gameKey, Loaded success, Failed failure, Arguments data)
{
    load(gameKey, pathOf(gameKey, &SlotResourceData::portalWingsPath), success, failure, data);
}

void SlotResourceMap::getChallengeWings(Key gameKey, Loaded success, Failed failure, Arguments data)
{
    load(gameKey, pathOf(gameKey, &SlotResourceData::challengeWingsPath), success, failure, data);
}

// Names and fields are offset here: this reads challengeWingsPath2, VariantTwo reads 3 and
// VariantThree reads 4. For free spins the numbers agree.
void SlotResourceMap::getChallengeWingsVariant(Key gameKey, Loaded success, Failed failure, Arguments data)
{
    load(gameKey, pathOf(gameKey, &SlotResourceData::challengeWingsPath2), success, failure, data);
}

void SlotResourceMap::getChallengeWingsVariantTwo(Key gameKey, Loaded success, Failed failure, Arguments data)
{
    load(gameKey, pathOf(gameKey, &SlotResourceData::challengeWingsPath3), success, failure, data);
}

void SlotResourceMap::getChallengeWingsVariantThree(Key gameKey, Loaded success, Failed failure, Arguments data)
{
    load(gameKey, pathOf(gameKey, &SlotResourceData::challengeWingsPath4), success, failure, data);
}

void SlotResourceMap::getFreeSpinWings(Key gameKey, Loaded success, Failed failure, Arguments data)
{
    load(gameKey, pathOf(gameKey, &SlotResourceData::freeSpinWingsPath), success, failure, data);
}

void SlotResourceMap::getFreeSpinWingsVariantTwo(Key gameKey, Loaded success, Failed failure, Arguments data)
{
    load(gameKey, pathOf(gameKey, &SlotResourceData::freeSpinWingsPath2), success, failure, data);
}

void SlotResourceMap::getFreeSpinWingsVariantThree(Key gameKey, Loaded success, Failed failure, Arguments data)
{
    load(gameKey, pathOf(gameKey, &SlotResourceData::freeSpinWingsPath3), success, failure, data);
}

void SlotResourceMap::getFreeSpinIntroWings(Key gameKey, Loaded success, Failed failure, Arguments data)
{
    load(gameKey, pathOf(gameKey, &SlotResourceData::freeSpinIntroWingsPath), success, failure, data);
}

void SlotResourceMap::getBigWinWings(Key gameKey, Loaded success, Failed failure, Arguments data)
{
    load(gameKey, pathOf(gameKey, &SlotResourceData::bigWinWingsPath), success, failure, data);
}

namespace {

// The entries come from the text at MAP_PATH, not from the global data, so the argument is not
// read.
void readSlotResources(const Shared<JSON>& data)
{
    SlotResourceMap::populateAll();
}

} // namespace

REGISTER_GLOBAL_DATA_READER("SlotResourceMap", readSlotResources, "GlobalTimer");

// Gives the path override if there is one, else the game name, and an empty string for a game that
// is not in the map.
std::string GameSounds::gameKeyPath(const std::string& gameKey)
{
    const auto resources = SlotResourceMap::getData(gameKey);
    return resources ? resources->gameKeyPath() : std::string();
}

} // namespace casino
