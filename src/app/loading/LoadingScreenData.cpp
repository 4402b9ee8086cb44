/*
 * Keeps the description of the replaceable loading artwork, with its texts, in two cache files, so
 * that a start can use it before live data and texts arrive. init reads the files, and
 * checkForUpdates replaces them when the live version differs from the stored one. Both can lead
 * to loadTexturesIntoScene, whose arrivals hand the textures to LoadingMVL. After the last arrival
 * checkForLoadComplete asks that screen for the swap. The data in use is the shared currentData.
 */
#include "app/loading/LoadingScreenData.h"

#include "app/loading/DynamicLoadingFloatingSlot.h"
#include "app/loading/LoadingMVL.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/json/JSON.h"
#include "core/web/FileCache.h"
#include "media/assets/DisplayAsset.h"
#include "media/text/Localize.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Reset.h"
#include "platform/render/Texture.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/storage/Settings.h"

namespace casino {

namespace {

// Version of the data in the cache files. It is stored after both are written, and set to 0 when
// the data file is missing.
constexpr const char* storedVersionKey = "loadingScreenDataVersion";
constexpr const char* liveVersionKey = "DYNAMIC_LOADING_VERSION";
constexpr const char* liveDataKey = "DYNAMIC_LOADING_JSON";

std::string dataPath()
{
    return Files::joinPath(FileCache::path(), "loading_screen_data_cache.json");
}

std::string localizationPath()
{
    return Files::joinPath(FileCache::path(), "loading_screen_localizations.txt");
}

// Both files go together, since the texts belong to the tips and banners of that one data file.
void deleteCache()
{
    Files::remove(dataPath());
    Files::remove(localizationPath());
}

/// Null when there is no such file, and a Fault when it is damaged.
Shared<JSON> readCacheFile(const std::string& path)
{
    if (!Files::exists(path))
        return nullptr;
    const Shared<JSON> json = JSON::parse(Files::read(path).value_or(""));
    if (!json || !json->isValid())
        throw Fault("Cannot read " + path);
    return json;
}

// Catches the Fault itself, so damaged texts cost only the texts and init can still use the
// artwork.
OrderedMap<std::string, std::string> readCachedTexts()
{
    try {
        if (const Shared<JSON> texts = readCacheFile(localizationPath()))
            return texts->getStringStringDict("localizations");
    } catch (const Fault& fault) {
        logError(std::string("Exception during localization cache reading: ") + fault.what());
    }
    return {};
}

void forgetLoadingScreenData()
{
    LoadingScreenData::currentData = nullptr;
}

} // namespace

REGISTER_SHUTDOWN(forgetLoadingScreenData);

// Null JSON is logged and leaves the fields at their initial values.
LoadingScreenData::LoadingScreenData(const Shared<JSON>& json)
{
    if (!json) {
        logError("LoadingScreenData -- bad data, JSON is null");
        return;
    }

    isEnabled = json->getBool("isEnabled");
    backgroundUrl = json->getString("background");
    overlayUrl = json->getString("overlay");
    logoUrl = json->getString("logo");
    particleEffect = json->getString("particle_effect", "none");
    tips = json->getStringArray("tips");
    shouldUseFloatingSlots = json->getBool("should_use_floating_slots");
    // Slots are numbered from 1 in the JSON, as in "slot1.image", but from 0 in the list. The list
    // is either empty or has NUMBER_OF_FLOATING_SLOTS entries, even if some of their values are
    // empty.
    for (int number = 1; shouldUseFloatingSlots && number <= NUMBER_OF_FLOATING_SLOTS; ++number) {
        const std::string slot = formatText("slot{0}.", number);
        floatingSlotData.push_back({json->getString(slot + "image"), json->getString(slot + "banner_text")});
    }
}

// Data whose images are not all in the cache still becomes currentData, so its tips and texts can
// be used without its artwork.
void LoadingScreenData::init()
{
    currentData = nullptr;
    const auto texts = readCachedTexts();
    try {
        if (const Shared<JSON> json = readCacheFile(dataPath())) {
            currentData = makeShared<LoadingScreenData>(json);
            // Set before the load starts, as the screen may ask for texts before Localize has any.
            currentData->localizationCache = texts;
            if (currentData->isReady())
                currentData->loadTexturesIntoScene();
        }
    } catch (const Fault& fault) {
        logError(std::string("Exception when reading the loading screen json: ") + fault.what());
        // Removes the damaged files, so the next start doesn't meet them again; the missing data
        // file then resets the version just below.
        deleteCache();
    }

    // Without a data file the stored version would describe nothing. With 0 stored, a live version
    // 3 counts as new in checkForUpdates and is loaded again.
    if (!Files::exists(dataPath()))
        Settings::setInt(storedVersionKey, 0);
    Settings::save();
}

void LoadingScreenData::checkForUpdates()
{
    const Shared<LiveData> live = Data::liveData;
    if (!live || !live->hasKey(liveDataKey))
        return;
    // A missing version counts as 0, and so matches a stored 0 and changes nothing.
    const int version = live->hasKey(liveVersionKey) ? live->getInt(liveVersionKey) : 0;
    const Shared<JSON> json = live->getJSON(liveDataKey);
    if (version == Settings::getInt(storedVersionKey) || !json || !json->isValid())
        return;

    logInfo(
        formatText("LoadingScreenData -- checkForUpdates -- Loading new loading screen data -- version:{0} from {1}",
            version, json->ToString()));
    // The old cache goes before the test below, so data that is switched off also ends the old
    // artwork at the next start: init finds no file and stores version 0.
    deleteCache();
    currentData = makeShared<LoadingScreenData>(json);
    if (!currentData->isEnabled)
        return;

    // The texts are written first, so a failure there leaves no data file behind. After a failed
    // write the version is not stored, and a later check sees the same difference and tries again.
    if (!Files::write(localizationPath(), currentData->localizationsAsJson())
        || !Files::write(dataPath(), json->ToString())) {
        logError("Failed to write data to the cache with Exception: cannot write to " + FileCache::path());
        return;
    }
    Settings::setInt(storedVersionKey, version);
    Settings::save();
    // The swap itself waits in LoadingMVL if the screen can be seen by then.
    currentData->loadTexturesIntoScene();
}

// Saves the translations this data needs, by key, in the form readCachedTexts expects. Slots
// without a banner are left out.
std::string LoadingScreenData::localizationsAsJson() const
{
    OrderedMap<std::string, std::string> texts;
    for (const FloatingSlotData& slot : floatingSlotData) {
        if (!slot.bannerText.empty())
            texts.set(slot.bannerText, Localize::text(slot.bannerText));
    }
    for (const std::string& tip : tips)
        texts.set(tip, Localize::text(tip));
    return "{" + JSON::createJsonString("localizations", texts) + "}";
}

// The game's own texts win once they are loaded; until then the cached ones serve. A key missing
// from the cache gives an empty text, for which setRandomFact has its own fallback.
std::string LoadingScreenData::getLocalizedText(const std::string& key, bool isUpper) const
{
    if (Localize::isPopulated)
        return isUpper ? Localize::textUpper(key) : Localize::text(key);
    const std::string* cached = localizationCache.find(key);
    if (!cached)
        return {};
    return isUpper ? Localize::toUpper(*cached) : *cached;
}

// Lets init load artwork at start-up only when the background and the slot images are already in
// the texture cache.
bool LoadingScreenData::isReady() const
{
    if (floatingSlotData.count() != NUMBER_OF_FLOATING_SLOTS || backgroundUrl.empty())
        return false;
    for (const FloatingSlotData& slot : floatingSlotData) {
        if (!DisplayAsset::isTextureCached(slot.imageUrl))
            return false;
    }
    return DisplayAsset::isTextureCached(backgroundUrl);
}

void LoadingScreenData::loadTexturesIntoScene()
{
    // One object loads its set once: a call during the load or after its end does nothing.
    if (isLoading || hasBeenLoaded)
        return;
    isLoading = true;

    request(backgroundUrl, &LoadingScreenData::backgroundLoaded);
    // Overlay and logo are optional. An empty address is not requested, and checkForLoadComplete
    // counts it as done.
    if (!overlayUrl.empty())
        request(overlayUrl, &LoadingScreenData::overlayLoaded);
    if (!logoUrl.empty())
        request(logoUrl, &LoadingScreenData::logoLoaded);
    // The slot's index travels with the request, because textures may arrive in a different order
    // from the one asked for.
    for (int i = 0; i < floatingSlotData.count(); ++i)
        request(floatingSlotData[i].imageUrl, &LoadingScreenData::floatingSlotLoaded, Dict::create(D::CUSTOM_INPUT, i));
}

void LoadingScreenData::request(const std::string& url, Arrival arrival, Shared<Dict> data)
{
    const auto onLoaded = [this, arrival](Shared<Texture> texture, Shared<Dict> args) {
        // A texture that fails leaves the set incomplete, so no swap follows and the screen keeps
        // the artwork it has. The same test covers an arrival when there is no MVL screen to take
        // it.
        if (!texture || !Loading::mvl())
            return;
        (this->*arrival)(std::move(texture), std::move(args));
        // Must follow the arrival's own method, which sets the flag or count that is tested here.
        checkForLoadComplete();
    };
    RoutineRunner::instance()->StartCoroutine(
        DisplayAsset::loadTextureFromBundle(url, {this, onLoaded}, std::move(data)));
}

// Only leaves the texture with the screen; the renderer gets it in swapWhenReady, together with
// the others.
void LoadingScreenData::backgroundLoaded(Shared<Texture> texture, Shared<Dict>)
{
    Loading::mvl()->dynamicBackgroundTexture = std::move(texture);
    isBackgroundLoaded = true;
}

void LoadingScreenData::overlayLoaded(Shared<Texture> texture, Shared<Dict>)
{
    Loading::mvl()->dynamicOverlayTexture = std::move(texture);
    isOverlayLoaded = true;
}

void LoadingScreenData::logoLoaded(Shared<Texture> texture, Shared<Dict>)
{
    Loading::mvl()->dynamicLogoTexture = std::move(texture);
    isLogoLoaded = true;
}

void LoadingScreenData::floatingSlotLoaded(Shared<Texture> texture, Shared<Dict> data)
{
    const int index = data->get<int>(D::CUSTOM_INPUT);
    // The same index serves both lists, so the screen needs a floating slot for each entry of
    // floatingSlotData.
    Loading::mvl()->floatingSlots[index]->setupSlot(std::move(texture), floatingSlotData[index]);
    ++floatingSlotsLoaded;
}

// Runs after each arrival and acts once everything asked for is there. With a background, no
// overlay, no logo and three slots, that is the fourth arrival, whatever the order.
void LoadingScreenData::checkForLoadComplete()
{
    const bool hasImages = (isBackgroundLoaded || backgroundUrl.empty()) && (isOverlayLoaded || overlayUrl.empty())
        && (isLogoLoaded || logoUrl.empty());
    if (!hasImages || floatingSlotsLoaded < floatingSlotData.count())
        return;
    // The state is settled before the screen is called, so the set already counts as loaded during
    // the swap.
    isLoading = false;
    hasBeenLoaded = true;
    Loading::mvl()->swapWhenReady();
}

} // namespace casino
