/*
 * Shows the targeted sale that is on when the slide is built and counts down its time. init finds
 * the sale and keeps it in targetedSaleAction; update then reads that sale's timer range,
 * rewriting the label while it is active and removing the slide once it is not.
 */
#include "features/promotions/carousel/CarouselPanelTargetedSale.h"

#include "core/time/GameTimerRange.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/sales/BRAQAction.h"

namespace casino {

REGISTER_COMPONENT(CarouselPanelTargetedSale, CarouselPanelBase);

void CarouselPanelTargetedSale::describe(Description<CarouselPanelTargetedSale>& type)
{
    type.field("header", &CarouselPanelTargetedSale::header)
        .field("targetedSaleLabel", &CarouselPanelTargetedSale::targetedSaleLabel)
        .field("background", &CarouselPanelTargetedSale::background);
}

void CarouselPanelTargetedSale::init()
{
    header->setText(Localize::textUpper(data->texts[0]));
    targetedSaleAction = BRAQAction::findTargetedSale();
    // The pointer stays null after this return, which is what makes update do nothing for a slide
    // without a sale.
    if (!targetedSaleAction)
        return data->deactivate();
    loadTexture(background, targetedSaleAction->imageFolderPath + "/CarouselBG.jpg");
    // Localised once and kept, since update joins it to the remaining time on each run.
    expiresInLocalized = Localize::textUpper("expires_in") + ": ";
    const Shared<GameTimerRange>& window = targetedSaleAction->timerRange;
    if (!window || !window->isActive())
        targetedSaleLabel->setText(Localize::textUpper("offer_ends_soon"));
}

void CarouselPanelTargetedSale::update()
{
    if (!targetedSaleAction)
        return;
    const Shared<GameTimerRange>& window = targetedSaleAction->timerRange;
    // A sale without a timer range counts as ended. The isActive test keeps later updates from
    // deactivating the slide a second time.
    if (window && window->isActive())
        targetedSaleLabel->setText(expiresInLocalized + window->timeRemainingFormatted());
    else if (data->isActive)
        data->deactivate();
}

} // namespace casino
