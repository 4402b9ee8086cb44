/*
 * Sets up two buy pages that share their side panels, jackpot panel and tooltip through templates
 * over the page type. One numbers the rows it already has, while the other replaces them with
 * copies of a row template. A sale percentage of at least 1 hides the jackpot panel on both pages,
 * and otherwise the rows decide whether it shows. The newer page also plays its sale rows in one
 * after another once the fade-in ends, and keeps looking for a banner texture that arrives late.
 */
#include "store/buypage/BuyCreditsDialogMVL.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/text/CommonText.h"
#include "features/promotions/MOTDFramework.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/layout/Grid.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/IrkaAction.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/CreditsEconomy.h"
#include "store/buypage/BuyCreditsOptionMVL.h"
#include "store/buypage/BuyCreditsOptionNewMVL.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BRAQSale.h"
#include "store/sales/BRAQSaleDialog.h"
#include "store/sales/CreditSweepstakes.h"
#include "store/vip/VIPIconHandler.h"
#include "store/vip/VIPLevel.h"

namespace casino {

namespace {

void setShown(const Ref<SceneObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

// Tests each link in turn, so a missing renderer or material simply means no texture.
bool hasTexture(const Ref<Renderer>& renderer)
{
    return renderer && renderer->material() && renderer->material()->mainTexture();
}

// Null without a player, so callers must test the result before they read the bonus.
Shared<VIPLevel> playerVipLevel()
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    return player ? VIPLevel::find(player->vipNewLevel) : nullptr;
}

/// The rebuy upsell marks the last rows of the page, counted from the bottom.
bool isBuyAgainRow(int position, int rowCount)
{
    // Turns a position from the top into one from the bottom: of 6 rows, position 5 becomes 0 and
    // position 0 becomes 5.
    return ExperimentWrapper::BuyUpsellRebuy::isUpsellIndex(rowCount - 1 - position);
}

// Both MVL pages share their panels; they differ in their rows and in how a sale rearranges them.

template <typename Page>
void showProgressivePanel(Page& page)
{
    // Null when the buy page has no jackpot; the rows are still told, so that they can set their
    // icons accordingly.
    const Shared<ProgressiveJackpot>& jackpot = ProgressiveJackpot::buyCreditsJackpot;
    bool anyIcon = false;
    for (const Ref<BuyCreditsOptionVIP>& row : page.options) {
        // The list holds the rows by their base type, so both kinds are tried; a row of neither
        // kind, or a null one, adds no icon.
        if (const auto mvlRow = row.template as<BuyCreditsOptionMVL>()) {
            mvlRow->setupJackpotIcon(jackpot != nullptr);
            // The icon is looked at after the row's set-up, so it counts as the row has left it.
            anyIcon = anyIcon || (mvlRow->jackpotIcon && mvlRow->jackpotIcon->isActiveSelf());
        } else if (const auto newRow = row.template as<BuyCreditsOptionNewMVL>()) {
            newRow->setupJackpotIcon(jackpot != nullptr);
            anyIcon = anyIcon || (newRow->jackpotIcon && newRow->jackpotIcon->isActiveSelf());
        }
    }
    // A jackpot alone is not enough: without an icon on some row the panel would explain nothing,
    // so it is hidden.
    const bool shown = jackpot && anyIcon;
    // The label is tied to the jackpot only when the panel will be seen.
    if (shown && page.progressiveLabel)
        jackpot->registerLabel(page.progressiveLabel);
    setShown(page.progressiveParent, shown);
}

template <typename Page>
void showSidePanels(Page& page)
{
    const Shared<BRAQAction> action = BRAQAction::findBuyCreditsDialog();
    const bool sweepstakes = CreditSweepstakes::isActive();
    // Charms and sweepstakes exclude each other, and the sweepstakes win when both run.
    setShown(page.charmsParent, action && action->isFreeCharmsActive() && !sweepstakes);
    setShown(page.creditSweepstakesParent, sweepstakes);
    if (page.secureTransactionsLabel) {
        page.secureTransactionsLabel->setText(Localize::textUpper("secure_transactions_through_{0}", Glb::storeName()));
    }
    // Uses the same threshold as the sale layout in both init() methods, so tracking and looks
    // agree.
    page.economyTrackingName = BRAQAction::findBuyCreditsSalePercentage() >= 1 ? "buy_page_sale" : "buy_page";
    IrkaAction::notifyBuypageView();
    MOTDFramework::markMotdSeen(page.dialogArgs);
}

template <typename Page>
void toggleJackpotInfo(Page& page)
{
    const Shared<ProgressiveJackpot>& jackpot = ProgressiveJackpot::buyCreditsJackpot;
    if (page.progressiveToolTipLabel) {
        // The amount is wrapped in a colour tag before it goes into the sentence, so the colour
        // covers the number alone. Without a jackpot it is 0.
        const std::string amount = formatText(
            "{0}{1}</color>", "<#ffff69>", CreditsEconomy::convertCredits(jackpot ? jackpot->maxJackpot : 0));
        page.progressiveToolTipLabel->setText(Localize::text("progressive_jackpot_tooltip_{0}", amount));
    }
    if (!page.progressiveToolTip)
        return;
    // Each click reverses the tooltip's present state, so the same button opens and closes it.
    const bool shown = !page.progressiveToolTip->isActiveSelf();
    page.progressiveToolTip->setActive(shown);
    // Opening is counted as a click on the info button; closing is not.
    if (shown) {
        StatsManager::Instance()->LogCount(DialogBase::TRACK_COUNTER, "buy_page", StatsManager::getGameTheme(),
            StatsManager::getGameName(""), "info", "click", 1);
    }
}

/// After the page closes, the popcorn sale may ask once more.
void surfacePopcornSale()
{
    if (const Shared<BRAQSale> sale = BRAQSale::getSale(BRAQSale::SaleType::POPCORN))
        BRAQSaleDialog::showDialog(sale, "");
}

// Works for both pages because it names the fields through the page type, so a field renamed or
// dropped on one page breaks the build here.
template <typename Page>
void describePanels(Description<Page>& type)
{
    type.field("secureTransactionsLabel", &Page::secureTransactionsLabel)
        .field("vipPercentBonusLabel", &Page::vipPercentBonusLabel)
        .field("saleTitleLabel", &Page::saleTitleLabel)
        .field("bannerRenderer", &Page::bannerRenderer)
        .field("progressiveParent", &Page::progressiveParent)
        .field("progressiveLabel", &Page::progressiveLabel)
        .field("progressiveToolTip", &Page::progressiveToolTip)
        .field("progressiveToolTipLabel", &Page::progressiveToolTipLabel)
        .field("optionsGrid", &Page::optionsGrid)
        .field("vipIcon", &Page::vipIcon)
        .field("creditSweepstakesParent", &Page::creditSweepstakesParent)
        .field("charmsParent", &Page::charmsParent)
        .method("clickInfo", &Page::clickInfo);
}

} // namespace

REGISTER_COMPONENT(BuyCreditsDialogMVL, BuyCreditsDialog);
REGISTER_COMPONENT(BuyCreditsDialogNewMVL, BuyCreditsDialog);
REGISTER_RESET(BuyCreditsDialogMVL);
REGISTER_RESET(BuyCreditsDialogNewMVL);

void BuyCreditsDialogMVL::describe(Description<BuyCreditsDialogMVL>& type)
{
    describePanels(type);
}

void BuyCreditsDialogMVL::init()
{
    BuyCreditsDialog::init();
    if (saleTitleLabel)
        saleTitleLabel->setText(currentSaleTitle());
    if (vipIcon)
        vipIcon->setToPlayerLevel();

    // The rows are already in the list here; they need only their index and the mark for buying
    // again.
    const int rowCount = static_cast<int>(options.size());
    for (int i = 0; i < rowCount; ++i) {
        if (options[i])
            options[i]->setIndex(i, this, isBuyAgainRow(i, rowCount));
    }

    if (BRAQAction::findBuyCreditsSalePercentage() >= 1) {
        hasSeenSale = true;
        if (optionsGrid) {
            // The taller sale rows sit closer together, from higher up.
            optionsGrid->cellHeight = SALE_CELL_HEIGHT;
            optionsGrid->repositionNow = true;
            Vec3 position = optionsGrid->transform()->localPosition();
            position.y = SALE_GRID_Y_POSTIION;
            optionsGrid->transform()->setLocalPosition(position);
        }
        // On a sale showProgressivePanel() is skipped altogether, so the panel has to be hidden
        // here.
        setShown(progressiveParent, false);
    } else {
        showProgressivePanel(*this);
    }

    downloadedTextureToRenderer(bannerRenderer, 0);
    // Whether the banner shows depends on the texture it really has, not on the result of the call
    // above.
    if (bannerRenderer && !hasTexture(bannerRenderer))
        bannerRenderer->sceneObject()->setActive(false);

    if (vipPercentBonusLabel) {
        const Shared<VIPLevel> level = playerVipLevel();
        // Without a known level the label is emptied, so no placeholder text is left in it.
        vipPercentBonusLabel->setText(level
                ? Localize::text("plus_{0}_percent_more", CommonText::formatNumber(level->purchaseBonusPct))
                : std::string());
    }
    showSidePanels(*this);
}

void BuyCreditsDialogMVL::close()
{
    if (ExperimentWrapper::PopcornSaleExtraSurfacing::isInExperiment())
        surfacePopcornSale();
}

void BuyCreditsDialogMVL::clickInfo()
{
    toggleJackpotInfo(*this);
}

void BuyCreditsDialogNewMVL::describe(Description<BuyCreditsDialogNewMVL>& type)
{
    describePanels(type);
    type.field("optionTemplate", &BuyCreditsDialogNewMVL::optionTemplate);
}

void BuyCreditsDialogNewMVL::init()
{
    // Set before the base init() so that anything there that reads the name finds this page's own.
    dialogStatName = "buy_page_v3";
    BuyCreditsDialog::init();
    if (saleTitleLabel)
        saleTitleLabel->setText(currentSaleTitle());
    if (vipIcon)
        vipIcon->setToPlayerLevel();
    // Has to come before the jackpot panel, which inspects the icons of the new rows.
    makeRows();

    if (BRAQAction::findBuyCreditsSalePercentage() >= 1) {
        hasSeenSale = true;
        // Remembered for onFadeInComplete(), which starts the row animations on a sale alone.
        isOnSale = true;
        if (optionsGrid)
            optionsGrid->repositionNow = true;
        setShown(progressiveParent, false);
    } else {
        showProgressivePanel(*this);
    }

    downloadedTextureToRenderer(bannerRenderer, 0);
    // When this is false the banner is hidden for now, and update() brings it back once a texture
    // appears.
    loadedBackground = hasTexture(bannerRenderer);
    if (bannerRenderer && !loadedBackground)
        bannerRenderer->sceneObject()->setActive(false);

    const Shared<VIPLevel> level = playerVipLevel();
    // An unknown level counts as no bonus, so the whole VIP block is hidden below.
    const int percent = level ? level->purchaseBonusPct : 0;
    if (percent != 0 && vipPercentBonusLabel)
        vipPercentBonusLabel->setText(Localize::text("plus_{0}_percent_more", CommonText::formatNumber(percent)));
    else if (percent == 0)
        setShown(vipBonusParent, false);
    showSidePanels(*this);
}

void BuyCreditsDialogNewMVL::makeRows()
{
    // The template's list gives the number of rows; each place is taken by a row made from the row template.
    const int rowCount = static_cast<int>(options.size());
    for (int i = 0; i < rowCount; ++i) {
        // The object that held the place is destroyed before its entry is overwritten, as the list
        // would no longer lead to it. An empty place still gets a new row.
        if (options[i])
            destroy(options[i]->sceneObject());
        const Ref<SceneObject> row = Widgets::addChild(optionsGrid->sceneObject(), optionTemplate);
        // Of 6 rows the first is named "6 Buy Option" and the last "1 Buy Option".
        row->setName(std::to_string(rowCount - i) + " Buy Option");
        options[i] = row->component<BuyCreditsOptionNewMVL>();
        options[i]->setIndex(i, this, isBuyAgainRow(i, rowCount));
    }
    // Waits until the loop is done, since the copies are made from this object.
    destroyRowTemplate(optionTemplate);
    optionsGrid->repositionNow = true;
}

void BuyCreditsDialogNewMVL::onFadeInComplete()
{
    BuyCreditsDialog::onFadeInComplete();
    // The animations wait for the end of the fade-in, so the player does not miss them behind it.
    if (isOnSale)
        StartCoroutine(playStaggeredAnimations());
}

Routine BuyCreditsDialogNewMVL::playStaggeredAnimations()
{
    // Runs from the last row to the first: with 6 rows, index 5 starts at once and index 0 after
    // five delays.
    for (int i = static_cast<int>(options.size()) - 1; i >= 0; --i) {
        if (const auto row = options[i].as<BuyCreditsOptionNewMVL>())
            row->startAnimation();
        // Hands control back between rows, so the page keeps running during the wait. A place
        // without a matching row still takes its share of the time.
        co_yield platform::WaitSeconds{ANIMATION_DELAY};
    }
}

void BuyCreditsDialogNewMVL::update()
{
    // The flag is tested first, so once the banner has been shown the texture is no longer looked
    // up. hasTexture() is false for a missing renderer, so the line below can use it directly.
    if (!loadedBackground && hasTexture(bannerRenderer)) {
        bannerRenderer->sceneObject()->setActive(true);
        loadedBackground = true;
    }
    BuyCreditsDialog::update();
}

void BuyCreditsDialogNewMVL::close()
{
    // This page asks for more than the other one: the experiment must also allow the offer on
    // closing, and a player who pressed purchase is not asked again.
    if (ExperimentWrapper::PopcornSaleExtraSurfacing::isInExperiment()
        && ExperimentWrapper::PopcornSaleExtraSurfacing::shouldShowBuyPageClose() && !didPressPurchase)
        surfacePopcornSale();
}

void BuyCreditsDialogNewMVL::clickInfo()
{
    toggleJackpotInfo(*this);
}

} // namespace casino
