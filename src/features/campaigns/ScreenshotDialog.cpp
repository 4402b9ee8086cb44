/*
 * Loads a saved screenshot, offers it to the player and uploads it if they share it. The picture
 * is loaded before the dialog is queued, so a failed load means no dialog. The texture and the
 * upload address travel together in the dialog arguments, from which init takes them for
 * shareClicked to use.
 */
#include "features/campaigns/ScreenshotDialog.h"

#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/net/RawUpload.h"
#include "platform/render/Image.h"
#include "platform/render/PictureLoad.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ScreenshotDialog, DialogBase);

void ScreenshotDialog::describe(Description<ScreenshotDialog>& type)
{
    type.field("screenshotRenderer", &ScreenshotDialog::screenshotRenderer)
        .method("shareClicked", &ScreenshotDialog::shareClicked)
        .method("closeClicked", &ScreenshotDialog::closeClicked);
}

void ScreenshotDialog::showDialog(const std::string& filename, const std::string& uploadUrl)
{
    RoutineRunner::instance()->StartCoroutine(loadAndPostScreenshot(filename, uploadUrl));
}

// The strings are taken by value because the coroutine goes on after showDialog has returned, when
// references to the caller's strings might no longer hold.
Routine ScreenshotDialog::loadAndPostScreenshot(std::string filename, std::string uploadUrl)
{
    const std::string path = Device::filesFolder() + "/" + filename;
    logInfo(formatText(
        "PlayerLoveWeekHighlightsDialog -- loadAndPostScreenshot -- loading screenshot from filepath: {0}", path));
    const Shared<PictureLoad> load = PictureLoad::start(std::string(PictureLoad::fileScheme) + path);
    co_yield load;

    // Stays null when the load fails, and the check below then logs instead of queuing a dialog.
    Shared<Texture> picture;
    if (load->failed()) {
        logError(formatText("ScreenshotDialog -- loadAndPostScreenshot -- failed to load image from {0}", path));
    } else {
        logInfo(formatText("ScreenshotDialog -- loadAndPostScreenshot -- successfully loaded image from {0}", path));
        picture = load->texture();
    }
    if (picture)
        ToDoList::addDialog(DIALOG_KEY, Dict::create(D::TEXTURE, picture, D::URL, uploadUrl));
    else
        logError("PlayerLoveWeek -- loadAndPostScreenshot -- failed to upload texture");
}

Routine ScreenshotDialog::uploadScreenshot(std::string url, Shared<Texture> texture)
{
    const Shared<WebRequest> request =
        texture ? RawUpload::post(url, texture->image().encodeJpeg(), CONTENT_TYPE) : nullptr;
    // Without a texture there is no request to wait for; the check below treats that the same as a
    // failed upload.
    if (request)
        co_yield request;
    if (!request || request->failed())
        logError(formatText("PlayerLoveWeek -- uploadScreenshot -- failed to upload image to {0}", url));
    else
        logInfo(formatText("PlayerLoveWeek -- uploadScreenshot -- successfully uploaded screenshot to {0}", url));
}

void ScreenshotDialog::init()
{
    // Missing arguments fall back to a null texture and an empty address.
    shareTexture = dialogArgs->getWithDefault<Shared<Texture>>(D::TEXTURE, nullptr);
    textureToRenderer(screenshotRenderer, shareTexture);
    uploadUrl = dialogArgs->getWithDefault(D::URL, "");
}

void ScreenshotDialog::shareClicked()
{
    // The routine receives its own copies of the address and the texture reference, so it does not
    // depend on this dialog, which closes on the next line.
    RoutineRunner::instance()->StartCoroutine(uploadScreenshot(uploadUrl, shareTexture));
    Dialog::close(Ref<DialogBase>(this));
}

void ScreenshotDialog::closeClicked()
{
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
