/*
 * Puts up a sheet made from a template and turns the player's choice into a single call of
 * `answer`. open() points that answer at the store's pending purchase, openInstall() at the given
 * function. Both buttons and the Escape key end in close(), and a sheet destroyed without a choice
 * counts as refused unless the engine is shutting down. The sheet opened last is held in a static,
 * which the shutdown hook clears.
 */
#include "platform/device/StoreSheet.h"

#include "platform/base/Reset.h"
#include "platform/base/StaticHeld.h"
#include "platform/device/StoreBilling.h"
#include "platform/engine/Engine.h"
#include "platform/input/RawInput.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"

namespace platform {

namespace {

StaticHeld<StoreSheet> current;

void forgetSheet()
{
    current = nullptr;
}

} // namespace

REGISTER_COMPONENT(StoreSheet, Component);
REGISTER_SHUTDOWN(forgetSheet);

void StoreSheet::describe(Description<StoreSheet>& type)
{
    type.field("title", &StoreSheet::title)
        .field("price", &StoreSheet::price)
        .field("notice", &StoreSheet::notice)
        .field("confirmLabel", &StoreSheet::confirmLabel)
        .method("buyClicked", &StoreSheet::buyClicked)
        .method("cancelClicked", &StoreSheet::cancelClicked);
}

void StoreSheet::open(const StoreListing& listing)
{
    const Ref<SceneObject> sheetTemplate = Templates::load("device/store_sheet");
    const Ref<StoreSheet> sheet = sheetTemplate ? instantiate(sheetTemplate)->component<StoreSheet>() : nullptr;
    if (!sheet) {
        // Without its sheet the store cannot ask, and a purchase that nobody agreed to is no purchase.
        StoreBilling::current().finishBuying(ServiceOutcome::Fail);
        return;
    }
    sheet->answer = [](bool bought) {
        StoreBilling::current().finishBuying(bought ? ServiceOutcome::Succeed : ServiceOutcome::Cancel);
    };
    // The labels are optional, so a template may leave any of them out. A listing without a title
    // shows its product id instead.
    if (sheet->title)
        sheet->title->setText(listing.title.empty() ? listing.productId : listing.title);
    if (sheet->price)
        sheet->price->setText(listing.displayPrice());
    current = sheet;
}

void StoreSheet::openInstall(const std::string& appTitle, std::function<void()> install)
{
    const Ref<SceneObject> sheetTemplate = Templates::load("device/store_sheet");
    const Ref<StoreSheet> sheet = sheetTemplate ? instantiate(sheetTemplate)->component<StoreSheet>() : nullptr;
    // Here a missing sheet can end quietly, and `install` just never runs. In open() the store has
    // a purchase pending, which must be answered before another can start.
    if (!sheet)
        return;
    sheet->answer = [install = std::move(install)](bool agreed) {
        if (agreed)
            install();
    };
    if (sheet->title)
        sheet->title->setText(appTitle);
    if (sheet->price)
        sheet->price->setText("Free");
    // Only an installation replaces the notice and the confirm label; a purchase keeps the texts
    // that the template brings.
    if (sheet->notice)
        sheet->notice->setText(
            "Nothing is downloaded. This store is a local stand-in: installing only records the app.");
    if (sheet->confirmLabel)
        sheet->confirmLabel->setText("Install");
    current = sheet;
}

Ref<StoreSheet> StoreSheet::shown()
{
    return current ? Ref<StoreSheet>(current) : Ref<StoreSheet>();
}

void StoreSheet::buyClicked()
{
    close(true);
}

void StoreSheet::cancelClicked()
{
    close(false);
}

void StoreSheet::update()
{
    if (RawInput::keyDown(KeyCode::Escape))
        cancelClicked();
}

void StoreSheet::onDestroy()
{
    // Leaving the sheet in any other way cancels too. When the app stops, nothing was bought and nobody is left to
    // tell.
    if (!isAnswered && !Engine::current().isShuttingDown() && answer)
        answer(false);
}

void StoreSheet::close(bool agreed)
{
    // A second click, or Escape after a button, changes nothing: the first choice stands.
    if (isAnswered)
        return;
    // This must be set before the sheet is destroyed, because onDestroy() checks it. Otherwise a
    // player who agreed would be followed by a second answer of false.
    isAnswered = true;
    if (answer)
        answer(agreed);
    destroy(sceneObject());
}

} // namespace platform
