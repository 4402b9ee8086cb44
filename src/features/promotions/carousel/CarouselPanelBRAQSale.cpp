/*
 * Drives the slide of a running sale. On init it finds the sale by the slide's action, loads its
 * background and prepares the countdown text; update then rewrites the remaining time each frame
 * until the window closes. The sale member links the two: it stays null when init rejects the
 * slide, which tells update to do nothing. Both give up a slide through data->deactivate().
 */
#include "features/promotions/carousel/CarouselPanelBRAQSale.h"

#include "core/time/GameTimerRange.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BRAQSale.h"

namespace casino {

REGISTER_COMPONENT(CarouselPanelBRAQSale, CarouselPanelBase);

namespace {

std::string nameOf(BRAQSale::SaleType type)
{
    switch (type) {
    case BRAQSale::SaleType::POPCORN:
        return "POPCORN";
    case BRAQSale::SaleType::HAPPY_HOUR:
        return "HAPPY_HOUR";
    case BRAQSale::SaleType::VIP:
        return "VIP";
    case BRAQSale::SaleType::PAYER_REACTIVATION:
        return "PAYER_REACTIVATION";
    case BRAQSale::SaleType::NONE:
        break;
    }
    return "NONE";
}

} // namespace

void CarouselPanelBRAQSale::describe(Description<CarouselPanelBRAQSale>& type)
{
    type.field("header", &CarouselPanelBRAQSale::header)
        .field("saleLabel", &CarouselPanelBRAQSale::saleLabel)
        .field("background", &CarouselPanelBRAQSale::background);
}

void CarouselPanelBRAQSale::init()
{
    header->setText(Localize::textUpper(data->texts[0]));
    // The lookup uses the full action text, not the split name.
    sale = BRAQSale::getSaleByAction(data->action());
    if (!sale) {
        logError("CarouselPanelBRAQSale: BRAQSale not found for action: " + data->action());
        return data->deactivate();
    }
    if (!sale->action) {
        logError("CarouselPanelBRAQSale: BRAQSale does not have a BRAQAction for action: " + data->action());
        // Cleared so that update, which reads sale->action without a check, returns at once.
        sale = nullptr;
        return data->deactivate();
    }
    if (!sale->isActive()) {
        // A window that ran its course while no carousel was shown, as during a visit to a machine, ends the slide as
        // it would have a frame after its end: the sale is over, not wrongly shown.
        const bool hasRunItsCourse =
            sale->action->timerRange && sale->action->timerRange->getState() == GameTimerRange::State::After;
        // Read before the sale is released, since the log line below still needs it.
        const BRAQSale::SaleType type = sale->saleType;
        sale = nullptr;
        if (hasRunItsCourse)
            return data->deactivate();
        // Reached when the window is missing, or in a state other than After: the slide should not
        // have been filed as active, so this is logged, unlike an ordinary ending.
        logError("CarouselPanelBRAQSale: Should not be showing a carousel slide for sale: " + nameOf(type));
        return data->deactivate();
    }
    loadTexture(background, formatText(CAROUSEL_IMAGE, sale->action->imageFolderPath));
    // Looked up once here because update puts it before the time in every frame.
    expiresInLocalized = Localize::textUpper("ends_in");
    const Shared<GameTimerRange>& window = sale->action->timerRange;
    if (!window || !window->isActive())
        saleLabel->sceneObject()->setActive(false);
}

void CarouselPanelBRAQSale::update()
{
    if (!sale)
        return;
    const Shared<GameTimerRange>& window = sale->action->timerRange;
    // The isActive test stops a panel that outlives its slide from filing it as inactive a second
    // time.
    if (window && window->isActive())
        saleLabel->setText(expiresInLocalized + window->timeRemainingFormatted());
    else if (data->isActive)
        data->deactivate();
}

} // namespace casino
