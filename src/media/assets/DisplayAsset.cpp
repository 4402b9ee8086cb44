/*
 * Finds a picture by its path and hands it to a callback, trying the asset bundles first and then
 * the built-in resources, the file cache and the hosts. Loads are routines:
 * `loadTextureFromBundle` falls back on `loadTexture`, which waits for its turn in
 * `pendingDownloads`, looks in `sessionCache`, and only then searches and remembers what it found.
 * Both end in `finishAndCallback`, so a callback also hears of a failure, as a null texture. The
 * session cache is keyed by the primary path, even when the secondary one supplied the picture.
 */
#include "media/assets/DisplayAsset.h"

#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/game/AppSettings.h"
#include "core/scene/BundleTextures.h"
#include "media/assets/ImageFileCache.h"
#include "media/assets/ImageIndicator.h"
#include "media/bundles/AssetBundleManager.h"
#include "media/bundles/AssetBundleMapping.h"
#include "media/edition/SkuResources.h"
#include "platform/base/Format.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"
#include "platform/base/Value.h"
#include "platform/engine/Time.h"
#include "platform/math/Color.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Transform.h"
#include "sdk/logging/CustomLog.h"
#include "server/Server.h"

namespace casino {

namespace {

// An entry is in one of three states: it holds a texture, it has failed and is not searched for
// again, or it was emptied by a release, and the next load searches afresh.
struct CachedTexture {
    Shared<Texture> texture;
    bool hasFailed = false;
    /// From the file cache or a host, rather than built in.
    bool wasStreamed = false;
    // Goes up once for each `loadTexture` that ends with this entry, from the cache or not;
    // `preloadCallback` relies on it.
    int timesHandedOut = 0;
};

/// What the steps of one load have found.
struct Search {
    // Shared between a load and the routine or callbacks that fill it in, so it outlasts whichever
    // ends first.
    Shared<Texture> texture;
    bool isStreamed = true;
    bool isAnswered = false;
};

OrderedMap<std::string, CachedTexture> sessionCache;
/// When each load under way began.
OrderedMap<std::string, float> pendingDownloads;

void forgetEverything()
{
    // The reset spares the loading screens' textures, so the cache is cleared after it to let
    // those go too.
    DisplayAsset::resetStaticClassData();
    sessionCache.clear();
}

/// A load whose owner went away never finishes, and would hold its place for ever.
void dropStaleDownloads()
{
    for (const std::string& path : pendingDownloads.keys()) {
        if (Time::realTime() - pendingDownloads.at(path) > DisplayAsset::EXCESSIVE_DOWNLOAD_TIME)
            pendingDownloads.remove(path);
    }
}

Routine findExplicit(std::string path, Shared<Search> search)
{
    // Anything but a web address is taken as a built-in resource. What is downloaded here goes
    // into the session cache alone, not into the file cache.
    search->isStreamed = path.starts_with("http:") || path.starts_with("https:");
    if (!search->isStreamed) {
        search->texture = SkuResources::loadSkuSpecificResourcePNG(DisplayAsset::findResourcePath(path));
        co_return;
    }
    const Shared<WebRequest> request = WebRequest::get(path);
    co_yield request;
    if (!request->failed())
        search->texture = Texture::tryFromBytes(request->text(), path);
}

Routine findStreamed(std::string path, Shared<Search> search)
{
    search->texture = Texture::tryFind(DisplayAsset::findResourcePath(path));
    // A picture read from the file cache counts as streamed as well, since it once came from a
    // host.
    search->isStreamed = !search->texture;
    if (!search->texture)
        search->texture = ImageFileCache::read(path);
    if (search->texture)
        co_return;

    // The hosts are tried in order until one sends bytes that decode as a picture; a failed
    // request or an unreadable answer moves on to the next.
    for (const std::string& url : DisplayAsset::findAllImageUrls(path)) {
        const Shared<WebRequest> request = WebRequest::get(url);
        co_yield request;
        if (request->failed()) {
            if (Data::debugMode)
                logError(formatText("Error downloading texture at {0}: {1}", url, request->error()));
            continue;
        }
        search->texture = Texture::tryFromBytes(request->text(), path);
        if (search->texture) {
            DisplayAsset::ridiculousTextureCheck(*search->texture, url, std::ssize(request->text()));
            // Written only once the bytes have decoded, so that a host's error page is never kept
            // as the picture.
            ImageFileCache::write(path, request->text());
            co_return;
        }
    }
}

void remember(const std::string& primaryPath, const std::string& secondaryPath, const Search& search)
{
    if (search.texture) {
        search.texture->repeats = false;
        // Replaces the whole entry, so its count of times handed out starts again from 0.
        sessionCache.set(primaryPath, {.texture = search.texture, .wasStreamed = search.isStreamed});
    } else if (!sessionCache.contains(primaryPath)) {
        logError(formatText("Could not load texture: '{0}'", primaryPath));
        if (!secondaryPath.empty())
            logError(formatText("Could not load secondary texture '{0}'", secondaryPath));
        // Remembering the failure spares later loads of this path the same search, until the cache
        // is cleaned up.
        sessionCache.set(primaryPath, {.texture = nullptr, .hasFailed = true});
    }
}

} // namespace

REGISTER_RESET(DisplayAsset);
REGISTER_SHUTDOWN(forgetEverything);

void DisplayAsset::resetStaticClassData()
{
    // Loading screens' textures stay in the session cache through a reset.
    cleanupSessionCache();
    ImageIndicator::forgetAll();
    pendingDownloads.clear();
}

Routine DisplayAsset::loadTextureFromBundle(std::string primaryPath, TextureDelegate callback, Shared<Dict> data,
    std::string secondaryPath, bool isExplicitPath)
{
    ImageIndicator indicator(data);
    const auto search = makeShared<Search>();
    const auto onLoad = [search](std::string, Value asset, Shared<Dict>) {
        // An asset that is not a texture leaves this null, which sends the load on to
        // `loadTexture` just as a failure does.
        search->texture = asset.valueOr(Shared<Texture>());
        search->isAnswered = true;
    };
    const auto onFailure = [search](std::string, Shared<Dict>) { search->isAnswered = true; };
    AssetBundleManager::load(findResourcePath(primaryPath), onLoad, onFailure);
    // Either callback ends the wait. A texture found in a bundle goes straight to the caller,
    // without entering the session cache or taking a place among the downloads.
    while (!search->isAnswered)
        co_yield nullptr;

    if (search->texture) {
        finishAndCallback(search->texture, data, indicator, callback);
        co_return;
    }
    // `loadTexture` puts up an indicator of its own for the same data, so this one goes first.
    indicator.remove();
    co_yield RoutineRunner::instance()->StartCoroutine(
        loadTexture(primaryPath, callback, data, secondaryPath, isExplicitPath));
}

Routine DisplayAsset::loadTexture(std::string primaryPath, TextureDelegate callback, Shared<Dict> data,
    std::string secondaryPath, bool isExplicitPath)
{
    const float callTime = Time::realTime();
    // A second load of a path waits for the first, then finds its result in the session cache
    // rather than downloading it again.
    while (pendingDownloads.count() > MAX_DOWNLOADS || pendingDownloads.contains(primaryPath)) {
        if (Time::realTime() - callTime > EXCESSIVE_WAIT_TIME)
            dropStaleDownloads();
        co_yield nullptr;
    }
    // Without a callback nothing is loaded at all, which is why a preload passes one.
    if (!callback)
        co_return;

    // The age of a download is counted from the call, so the time spent waiting for a place is
    // part of it.
    pendingDownloads.set(primaryPath, callTime);
    ImageIndicator indicator(data);
    const auto search = makeShared<Search>();
    const CachedTexture known = sessionCache.valueOr(primaryPath);
    search->texture = known.texture;
    // A known failure skips the search and goes on to the callback with a null texture.
    if (!known.texture && !known.hasFailed) {
        const auto find = isExplicitPath ? findExplicit : findStreamed;
        if (!primaryPath.empty())
            co_yield RoutineRunner::instance()->StartCoroutine(find(primaryPath, search));
        // The secondary path is tried only when the primary gave nothing, and not when it would
        // repeat the same search.
        if (!search->texture && !secondaryPath.empty() && secondaryPath != primaryPath)
            co_yield RoutineRunner::instance()->StartCoroutine(find(secondaryPath, search));
        remember(primaryPath, secondaryPath, *search);
    }

    if (CachedTexture* entry = sessionCache.find(primaryPath))
        ++entry->timesHandedOut;
    // The place is given up before the callback runs, so that a load which the callback starts
    // need not wait for this one.
    pendingDownloads.remove(primaryPath);
    finishAndCallback(search->texture, data, indicator, callback);
}

// A built-in picture needs nothing, and one in a bundle has its bundle cached. Any other is loaded
// once, so that a download lands in the file cache, and `preloadCallback` then drops the texture
// from memory.
void DisplayAsset::preloadTexture(const std::string& imagePath)
{
    const std::string resourcePath = findResourcePath(imagePath);
    if (SkuResources::loadSkuSpecificResourceImage(resourcePath))
        return;
    if (const std::string bundle = AssetBundleManager::getBundleNameForResource(resourcePath); !bundle.empty())
        AssetBundleManager::cache(bundle, false);
    else
        RoutineRunner::instance()->StartCoroutine(loadTexture(imagePath, preloadCallback));
}

void DisplayAsset::loadTextureToRenderer(
    const Ref<Renderer>& imageRenderer, const std::string& url, const std::string& fallbackUrl)
{
    if (!imageRenderer)
        return;
    const Shared<Material> material = getNewRendererMaterial(imageRenderer);
    // Black until the picture arrives: the callback turns it white, which shows the texture in its
    // own colours. If no texture is found, it stays black.
    material->setColor(Color::black());
    imageRenderer->setMaterial(material);
    const Shared<Dict> data = Dict::create(D::IMAGE_TRANSFORM, imageRenderer->transform());
    RoutineRunner::instance()->StartCoroutine(
        loadTextureFromBundle(url, loadTextureToRendererCallback, data, fallbackUrl));
}

Shared<Material> DisplayAsset::getNewRendererMaterial(const Ref<Renderer>& imageRenderer)
{
    if (!imageRenderer)
        return nullptr;
    const Shared<Material> existing = imageRenderer->sharedMaterial();
    if (!existing)
        return makeShared<Material>(optionShader());
    CustomLog::Log::log("using existing material: " + existing->name);
    // A copy, so that the colour and texture set on it do not change other renderers that share
    // the material.
    return existing->copy();
}

bool DisplayAsset::isTextureCached(const std::string& path)
{
    return ImageFileCache::has(path) || Texture::tryFind(findResourcePath(path));
}

bool DisplayAsset::wasStreamedNonLobbyOptionTexture(const Shared<Texture>& tex)
{
    // A texture kept only under "lobby_options/", or not in the session cache at all, gives false.
    for (const auto& [path, entry] : sessionCache) {
        if (tex && entry.texture == tex && !path.starts_with("lobby_options/"))
            return entry.wasStreamed;
    }
    return false;
}

void DisplayAsset::releaseTexture(const Shared<Texture>& texture)
{
    for (auto& [path, entry] : sessionCache) {
        // The entry is emptied but its key stays, unmarked as failed, so the next load searches
        // again. The texture itself lives on while others hold it. A null texture matches nothing.
        if (texture && entry.texture == texture)
            entry = {};
    }
}

void DisplayAsset::cleanupSessionCache()
{
    for (const std::string& path : sessionCache.keys()) {
        // Remembered failures go as well, so those paths can be tried again.
        if (!containsText(path, "loading_screen/"))
            sessionCache.remove(path);
    }
}

std::string DisplayAsset::findResourcePath(const std::string& path)
{
    return "Images/" + AssetBundleMapping::withoutExtension(path);
}

void DisplayAsset::ridiculousTextureCheck(const Texture& tex, const std::string& url, int64_t byteCount)
{
    constexpr int longestSide = 1024;
    if (!Data::debugMode)
        return;
    if (tex.width() > longestSide || tex.height() > longestSide)
        logError(
            formatText("Streamed image dimensions are too big at {0}x{1} on url {2}", tex.width(), tex.height(), url));

    // Widened before multiplying, so that large sides cannot overflow. The allowance is one and a
    // half bytes a pixel, or half a byte for a JPEG: 512x512 is 262144 pixels, allowing 393216 or
    // 131072 bytes. The "?" matches the version that `findAllImageUrls` puts after the name.
    const int64_t pixels = static_cast<int64_t>(tex.width()) * tex.height();
    const int64_t allowance = containsText(toLower(url), ".jpg?") ? pixels / 2 : pixels * 3 / 2;
    if (byteCount > allowance)
        logError(formatText("Streamed image file size {0} byte is too big for {1}x{2} on url {3}", byteCount,
            tex.width(), tex.height(), url));
}

List<std::string> DisplayAsset::findAllImageUrls(const std::string& path)
{
    // Some art is named with spaces, which an address cannot hold as they stand.
    return Server::findAllStaticUrls(formatText("{0}Images/{1}?version={2}", AppSettings::mobileStreamingAssetsUrl,
        replaceAll(path, " ", "%20"), AppSettings::mobileStreamingAssetsVersion));
}

std::string DisplayAsset::findCachedUrl(const std::string& path)
{
    return ImageFileCache::nameFor(path);
}

void DisplayAsset::finishAndCallback(
    const Shared<Texture>& tex, const Shared<Dict>& data, ImageIndicator& indicator, const TextureDelegate& callback)
{
    indicator.remove();
    if (!tex)
        indicator.showBrokenImage();
    // Called with a null texture too, so each callback has to check for one.
    if (callback)
        callback(tex, data);
}

void DisplayAsset::preloadCallback(Shared<Texture> tex, Shared<Dict> data)
{
    // A texture that another load has also been given may be on the screen.
    for (auto& [path, entry] : sessionCache) {
        // The load counted this handing out just before the callback, so 1 means that the preload
        // alone has had the texture.
        if (tex && entry.texture == tex && entry.timesHandedOut == 1)
            entry = {};
    }
}

void DisplayAsset::loadTextureToRendererCallback(Shared<Texture> tex, Shared<Dict> texData)
{
    const auto image = texData->get<Ref<Transform>>(D::IMAGE_TRANSFORM);
    if (!tex || !image)
        return;
    const auto renderer = image->component<Renderer>();
    if (!renderer) {
        logError("DialogBase.textureCallback: No imageRenderer data found.");
        return;
    }
    renderer->material()->setMainTexture(tex);
    renderer->material()->setColor(Color::white());
    // The object may have been hidden until its picture came.
    renderer->sceneObject()->setActive(true);
}

Routine BundleTextures::load(std::string path, Callback callback, Shared<Dict> data)
{
    // No secondary path, and the path is looked up as a streamed picture rather than taken as a
    // web address.
    return DisplayAsset::loadTextureFromBundle(std::move(path), std::move(callback), std::move(data), "", false);
}

} // namespace casino
