#include "dialogs/Dialog.h"

#include "app/player/SlotsPlayer.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "media/assets/DisplayAsset.h"
#include "platform/base/Format.h"
#include "platform/render/Texture.h"

#include <limits>

namespace casino {

void Dialog::showDialogAfterDownloadingTextures(const std::string& typeKey, const std::string& textureUrl,
    Shared<Dict> args, bool shouldAbortOnFail, bool showImmediately)
{
    showDialogAfterDownloadingTextures(
        typeKey, List<std::string>{textureUrl}, std::move(args), shouldAbortOnFail, showImmediately);
}

void Dialog::showDialogAfterDownloadingTextures(const std::string& typeKey, const List<std::string>& textureUrls,
    Shared<Dict> args, bool shouldAbortOnFail, bool showImmediately)
{
    const Shared<DialogType> type = DialogType::find(typeKey);
    if (!type)
        return;
    type->applyTheme(args);
    if (isWaitingForAny(type, textureUrls))
        return;

    // Ids run from 1 to the largest int and then start again at 1. That avoids signed overflow and
    // stays clear of the -1 that the callback falls back on.
    delayedDialogId = delayedDialogId == std::numeric_limits<int>::max() ? 1 : delayedDialogId + 1;
    const int requestId = delayedDialogId;
    const int count = textureUrls.count();
    // Every path gets its empty slot now, so images can be stored by index in whatever order they
    // arrive. The dictionary is made if missing because the images are written into it at the end.
    textureDialogs.set(requestId,
        {.type = type,
            .textureUrls = textureUrls,
            .args = args ? args : Dict::create(),
            .textures = DownloadedTextures(count),
            .textureCountToDownload = count,
            .shouldAbortOnTextureFail = shouldAbortOnFail,
            .isAnswer = ToDoList::isQueuingInAnswer()});
    // Both counts must be complete before the loop starts: an empty path calls back at once, and a
    // partial count could reach zero too early.
    totalTexturesDownloading += count;

    // With no images no callback would ever come to finish the request.
    if (count == 0)
        finishTextureRequest(requestId, showImmediately);

    for (int index = 0; index < count; ++index) {
        const std::string& path = textureUrls[index];
        const Shared<Dict> data = Dict::create(D::IMAGE_PATH, path, D::OPTION, index, D::DELAYED_DIALOG_ID, requestId,
            D::SHOW_IMMEDIATELY, showImmediately);
        if (path.empty()) {
            logError(formatText("showDialogAfterDownloadingTextures passed empty textureUrl at index {0}!", index));
            // An empty path takes the way of a failed download, so the counts still fall and its
            // slot stays null.
            downloadTextureCallback(nullptr, data);
        } else {
            StartCoroutine(DisplayAsset::loadTextureFromBundle(path, {this, &Dialog::downloadTextureCallback}, data));
        }
    }
}

bool Dialog::isDownloadingFor(const std::string& typeKey) const
{
    for (const auto& [id, request] : textureDialogs) {
        if (request.type && request.type->keyName() == typeKey)
            return true;
    }
    return false;
}

void Dialog::keepUnaskedDownloadsForLobby()
{
    for (auto& [id, request] : textureDialogs) {
        // The mark goes into the dictionary that finishTextureRequest() passes on, so it still
        // counts when the dialog is queued later.
        if (!request.isAnswer && ToDoList::comesUnasked(*request.type, request.args))
            request.args->set(D::IS_LOBBY_ONLY_DIALOG, true);
    }
}

// One shared path is enough. While a type waits for a and b, a new request of that type for b and
// c is dropped, along with its arguments.
bool Dialog::isWaitingForAny(const Shared<DialogType>& type, const List<std::string>& textureUrls) const
{
    for (const auto& [id, request] : textureDialogs) {
        if (request.type != type)
            continue;
        for (const std::string& path : textureUrls) {
            if (request.textureUrls.contains(path))
                return true;
        }
    }
    return false;
}

void Dialog::downloadTextureCallback(Shared<Texture> texture, Shared<Dict> data)
{
    const int requestId = data->getWithDefault(D::DELAYED_DIALOG_ID, -1);
    // The record still exists here, as it is removed only when its last image has reported.
    TextureDialog& request = textureDialogs.at(requestId);
    --request.textureCountToDownload;
    --totalTexturesDownloading;

    if (texture) {
        request.textures[data->getWithDefault(D::OPTION, 0)] = texture;
        if (DisplayAsset::wasStreamedNonLobbyOptionTexture(texture)) {
            if (!streamedTextures.contains(texture))
                streamedTextures.add(texture, {texture, data->getWithDefault(D::IMAGE_PATH, "")});
            // Counted per slot, not per dialog: an image used by two dialogs, or twice by one,
            // stands at 2.
            ++streamedTextures.at(texture).useCount;
        }
    } else {
        // A later success does not clear this, so one failure is enough. The remaining images are
        // still waited for.
        request.doAbortDialog = request.shouldAbortOnTextureFail;
        logError(formatText("Could not download background texture '{0}' for dialog {1}",
            data->getWithDefault(D::IMAGE_PATH, "unknown name"), request.type->keyName()));
    }

    // This has to come last: the call removes the record, and the reference to it is dead
    // afterwards.
    if (request.textureCountToDownload == 0)
        finishTextureRequest(requestId, data->getWithDefault(D::SHOW_IMMEDIATELY, false));
}

void Dialog::finishTextureRequest(int requestId, bool showImmediately)
{
    // Taken out before the dialog is queued, so that isDownloadingFor() and isWaitingForAny() no
    // longer count it.
    const TextureDialog request = std::move(textureDialogs.at(requestId));
    textureDialogs.remove(requestId);

    // No dialog will come to release these images, so their uses are given back here.
    if (request.doAbortDialog || !SlotsPlayer::isLoggedIn) {
        for (const Shared<Texture>& texture : request.textures)
            destroyStreamedNonLobbyOptionTexture(texture);
        return;
    }
    request.args->set(D::DOWNLOADED_TEXTURES, request.textures);
    // Whether it answers the player was settled when it was asked for: a download that ends as some dialog closes
    // answers nothing by that.
    if (request.isAnswer) {
        ToDoList::addDialogInAnswer(request.type, request.args, showImmediately);
    } else {
        // It needs a name to live until the block ends; a temporary would be gone before
        // addDialog() runs.
        const ToDoList::ByItself byItself;
        ToDoList::addDialog(request.type, request.args, showImmediately);
    }
}

const Dialog::StreamedTexture* Dialog::findStreamedTexture(const Shared<Texture>& texture) const
{
    return streamedTextures.find(texture);
}

void Dialog::destroyStreamedNonLobbyOptionTexture(const Shared<Texture>& texture)
{
    StreamedTexture* entry = streamedTextures.find(texture);
    // From 2 the count falls to 1 and the texture stays; from 1 it falls to 0 and the texture is
    // released.
    if (!entry || --entry->useCount > 0)
        return;
    DisplayAsset::releaseTexture(texture);
    streamedTextures.remove(texture);
}

} // namespace casino
