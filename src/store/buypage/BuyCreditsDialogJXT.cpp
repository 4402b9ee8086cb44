/*
 * Builds the buy page and keeps its perk display in step with the buffs. init() first settles
 * which art is used, because the base set-up and all later steps work through the fields that the
 * choice may replace. It then makes the rows, fills the VIP parts and the subscription banner, and
 * ends with the buffs, which need finished rows. There the first row package with a known buff
 * decides the tooltip, and visibleBuffIconIndex carries the icon choice to the rows, with -1 for
 * none.
 */
#include "store/buypage/BuyCreditsDialogJXT.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "dialogs/Dialog.h"
#include "media/audio/Audio.h"
#include "media/bundles/AssetBundleManager.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/layout/Grid.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/CreditsEconomy.h"
#include "store/buffs/BuffDef.h"
#include "store/buffs/BuffType.h"
#include "store/buypage/BuyCreditsOptionJXT.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BuyPagePerk.h"
#include "store/sales/SubscriptionEvent.h"
#include "store/sales/SubscriptionEventCenterDialog.h"
#include "store/sales/SubscriptionManager.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPNewIcon.h"
#include "ui/buttons/ButtonHandler.h"

#include <algorithm>

namespace casino {

namespace {

// Changes x alone; y and z are read and written back as they were.
void moveToX(const Ref<Transform>& transform, float x)
{
    Vec3 position = transform->localPosition();
    position.x = x;
    transform->setLocalPosition(position);
}

} // namespace

REGISTER_COMPONENT(BuyCreditsDialogJXT, BuyCreditsDialog);
REGISTER_RESET(BuyCreditsDialogJXT);

void BuyCreditsDialogJXT::describe(Description<BuyCreditsDialogJXT>& type)
{
    type.field("backgroundRenderer", &BuyCreditsDialogJXT::backgroundRenderer)
        .field("vipNewIcon", &BuyCreditsDialogJXT::vipNewIcon)
        .field("vipPercentLabel", &BuyCreditsDialogJXT::vipPercentLabel)
        .field("vipEarnLabel", &BuyCreditsDialogJXT::vipEarnLabel)
        .field("optionsGrid", &BuyCreditsDialogJXT::optionsGrid)
        .field("optionTemplate", &BuyCreditsDialogJXT::optionTemplate)
        .field("panelParent", &BuyCreditsDialogJXT::panelParent)
        .field("v2Data", &BuyCreditsDialogJXT::v2Data)
        .field("subscriptionState", &BuyCreditsDialogJXT::subscriptionState)
        .field("subscriptionParentButton", &BuyCreditsDialogJXT::subscriptionParentButton)
        .field("awardDescription", &BuyCreditsDialogJXT::awardDescription)
        .field("toolTips", &BuyCreditsDialogJXT::toolTips)
        .field("toolTipIcons", &BuyCreditsDialogJXT::toolTipIcons)
        .field("toolTipLabel", &BuyCreditsDialogJXT::toolTipLabel);
}

void BuyCreditsDialogJXT::BuyPageVersion::describe(Description<BuyPageVersion>& type)
{
    type.field("panelParent", &BuyPageVersion::panelParent)
        .field("vipBonusParent", &BuyPageVersion::vipBonusParent)
        .field("backgroundRenderer", &BuyPageVersion::backgroundRenderer)
        .field("vipNewIcon", &BuyPageVersion::vipNewIcon)
        .field("vipPercentLabel", &BuyPageVersion::vipPercentLabel)
        .field("optionsGrid", &BuyPageVersion::optionsGrid)
        .field("optionTemplate", &BuyPageVersion::optionTemplate);
}

// The old panel is hidden before its reference is overwritten, since afterwards the page could no
// longer reach it. Parts are copied even when null, so an optional part that this version lacks is
// also gone from the page. The grid and the row template must be present, because makeRows()
// builds from them.
void BuyCreditsDialogJXT::BuyPageVersion::swap(BuyCreditsDialogJXT& creditDialog) const
{
    if (creditDialog.panelParent)
        creditDialog.panelParent->setActive(false);
    creditDialog.panelParent = panelParent;
    if (panelParent)
        panelParent->setActive(true);
    creditDialog.vipBonusParent = vipBonusParent;
    creditDialog.backgroundRenderer = backgroundRenderer;
    creditDialog.vipNewIcon = vipNewIcon;
    creditDialog.vipPercentLabel = vipPercentLabel;
    creditDialog.optionsGrid = optionsGrid;
    creditDialog.optionTemplate = optionTemplate;
}

void BuyCreditsDialogJXT::BuyPageVersion::prepForOriginal(BuyCreditsDialogJXT& creditDialog) const
{
    if (creditDialog.panelParent)
        creditDialog.panelParent->setActive(true);
    if (panelParent)
        panelParent->setActive(false);
}

void BuyCreditsDialogJXT::init()
{
    // Being in the experiment is not enough: its new-art setting must be on as well, or the
    // original panel stays.
    usesV2Art = ExperimentWrapper::BuyPageV2::isInExperiment() && ExperimentWrapper::BuyPageV2::shouldShowNewArt();
    if (usesV2Art) {
        AssetBundleManager::cache("buy_page", true);
        // This has to come before the base init() and makeRows(), or they would work on the panel
        // that has just been hidden.
        v2Data.swap(*this);
    } else {
        v2Data.prepForOriginal(*this);
    }
    BuyCreditsDialog::init();

    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // Without a player the page shows level 0.
    const int playerLevel = player ? player->vipNewLevel : 0;
    if (vipNewIcon)
        vipNewIcon->setLevel(playerLevel);
    makeRows();

    // When no texture can be put on the background, its object is hidden rather than shown empty.
    if (!downloadedTextureToRenderer(backgroundRenderer, 0) && backgroundRenderer)
        backgroundRenderer->sceneObject()->setActive(false);

    const Shared<VIPLevel> level = VIPLevel::find(playerLevel);
    // An unknown level does not count as having no bonus, so the percent label then stays as the
    // template has it.
    const bool hasNoBonus = level && level->purchaseBonusPct == 0;
    // The earn label belongs to the original art; the second art hides its whole bonus block
    // instead.
    if (vipEarnLabel)
        vipEarnLabel->setActive(hasNoBonus && !usesV2Art);
    if (hasNoBonus) {
        if (vipPercentLabel)
            vipPercentLabel->setActive(false);
        if (usesV2Art && vipBonusParent)
            vipBonusParent->setActive(false);
    }
    economyTrackingName = BRAQAction::isSaleActive() ? "buy_page_sale" : "buy_page";
    Audio::play(AUDIO_BUY_COINS);
    showSubscriptionBanner();
    // Must follow makeRows(), because it reads the packages of the rows and sets their icons.
    initBuffs();
}

void BuyCreditsDialogJXT::makeRows()
{
    options.assign(ROW_COUNT, nullptr);
    for (int i = 0; i < ROW_COUNT; ++i) {
        const Ref<SceneObject> row = Widgets::addChild(optionsGrid->sceneObject(), optionTemplate);
        // The names count down while the index counts up: row 0 is "6 Buy Option" and row 5 is "1
        // Buy Option".
        row->setName(std::to_string(ROW_COUNT - i) + " Buy Option");
        options[i] = row->component<BuyCreditsOptionJXT>();
        options[i]->setIndex(i, this, false);
    }
    // The template goes only after the loop, as each row is copied from it.
    destroyRowTemplate(optionTemplate);
    optionsGrid->repositionNow = true;
}

void BuyCreditsDialogJXT::showSubscriptionBanner()
{
    if (subscriptionParentButton)
        subscriptionParentButton->registerEventDelegate({this, &BuyCreditsDialogJXT::onClickSubscriptionBanner});
    const bool inExperiment = ExperimentWrapper::Subscriptions::isInExperiment();
    // The banner needs both the experiment and a player without an active subscription.
    if (subscriptionState)
        subscriptionState->setActive(!SubscriptionManager::isUserSubscriptionActive() && inExperiment);
    if (!inExperiment)
        return;
    const Shared<SubscriptionEvent> coinDrip = SubscriptionManager::findEvent(SubscriptionEvent::Type::COIN_DRIP);
    const Shared<PurchasablePackage> package = PurchasablePackage::find(SubscriptionManager::subscriptionCoinPackage);
    // An unknown package still gives a readable offer, with a question mark for the price.
    const std::string price = package ? package->getLocalizedPrice() : "?";
    if (coinDrip && awardDescription) {
        awardDescription->setText(
            Localize::text("get_{0}_coins_for_{1}", CreditsEconomy::convertCredits(coinDrip->creditReward), price));
    }
}

void BuyCreditsDialogJXT::onClickSubscriptionBanner(Shared<Dict> args)
{
    // Stays empty when the player is neither in the main lobby nor in a game.
    std::string klass;
    if (GameState::isMainLobby())
        klass = "lobby";
    else if (GameState::game())
        klass = GameState::gameKey();
    StatsManager::Instance()->LogCount(TRACK_COUNTER, "buy_page", "subscriptions", klass, "subscriptions", "click", 1);
    // The buy page is closed before the subscription dialog is asked for.
    Dialog::close();
    SubscriptionEventCenterDialog::showDialog("");
}

void BuyCreditsDialogJXT::initBuffs()
{
    // Cleared first so that a second call does not hand the rows an icon from the last one.
    visibleBuffIconIndex = -1;
    int iconIndex = -1;
    std::string state = "unavailable";
    if (BuyPagePerk::isActive()) {
        // Besides the returned tooltip icon, this call sets toolTipBuffDescription and
        // visibleBuffIconIndex, which are used below.
        iconIndex = getPackageBuffIconIndex();
        if (BuyPagePerk::isInUse())
            state = "perk_active";
        else if (BuyPagePerk::isActiveAndBest())
            state = "available";
    }
    StatsManager::Instance()->LogCount(TRACK_COUNTER, "buy_page_perk", state, "", "view", "", 1);
    // With no active perk iconIndex is still -1, which hides the tooltip even if an earlier call
    // left a description.
    showBuffToolTip(!toolTipBuffDescription.empty(), iconIndex);
    for (const Ref<BuyCreditsOptionVIP>& row : options) {
        if (const Ref<BuyCreditsOptionJXT> jxtRow = row.as<BuyCreditsOptionJXT>())
            jxtRow->setBuffIcon(visibleBuffIconIndex);
    }
}

int BuyCreditsDialogJXT::getPackageBuffIconIndex()
{
    packageBuffKey.clear();
    Shared<BuffDef> definition;
    // Stops at the first row whose key has a definition, and packageBuffKey keeps that key. A
    // missing row or package counts as an empty key. If no row matches, the key of the last one
    // remains.
    for (const Ref<BuyCreditsOptionVIP>& row : options) {
        packageBuffKey = row && row->creditPackage ? row->creditPackage->perkPackage : std::string();
        definition = BuffDef::find(packageBuffKey, false);
        toolTipBuffDescription.clear();
        if (definition)
            break;
    }
    if (!definition)
        return -1;
    // A type of "xp_multiplier" gives 1; a missing type or one without an icon gives -1.
    visibleBuffIconIndex = buffDefinitionToIndex(definition->type ? definition->type->keyName : std::string());
    if (BuyPagePerk::isInUse()) {
        // The tooltip names the perk that runs, and the rows offer none.
        toolTipBuffDescription = definition->title;
        // The index is saved before the field is reset, so the tooltip gets the icon while the
        // rows get -1.
        const int index = visibleBuffIconIndex;
        visibleBuffIconIndex = -1;
        return index;
    }
    if (BuyPagePerk::isActiveAndBest()) {
        toolTipBuffDescription = definition->description;
        return visibleBuffIconIndex;
    }
    // An active perk that is neither in use nor the best is not advertised at all.
    visibleBuffIconIndex = -1;
    return -1;
}

void BuyCreditsDialogJXT::showBuffToolTip(bool shouldShow, int iconIndex)
{
    // Both are needed: a description without an icon keeps the tooltip hidden.
    const bool shown = shouldShow && iconIndex != -1;
    if (toolTips)
        toolTips->setActive(shown);
    const float gridX = optionsGrid ? optionsGrid->transform()->localPosition().x : 0;
    if (!shown) {
        // With the tooltip out of the way, the banner takes the place opposite the grid: a grid at
        // x 120 puts it at -120.
        if (subscriptionState)
            moveToX(subscriptionState->transform(), -gridX);
        return;
    }
    // Lights the chosen icon and turns the others off, so nothing remains from an earlier choice.
    for (int i = 0; i < static_cast<int>(toolTipIcons.size()); ++i) {
        if (toolTipIcons[i])
            toolTipIcons[i]->setActive(i == iconIndex);
    }
    if (toolTipLabel)
        toolTipLabel->setText(toolTipBuffDescription);
    // Outside the subscription experiment the banner is hidden, so the tooltip may take the
    // mirrored place that the banner would have had.
    if (!ExperimentWrapper::Subscriptions::isInExperiment() && toolTips)
        moveToX(toolTips->transform(), -gridX);
}

int BuyCreditsDialogJXT::buffDefinitionToIndex(const std::string& buffTypeKey)
{
    // The comparison with a std::string is by text, not by pointer, so a key built at run time
    // matches. The position found is the icon's index: "levelup_bonus_multiplier" gives 2.
    const auto found = std::find(BUFF_TYPES_INDEX.begin(), BUFF_TYPES_INDEX.end(), buffTypeKey);
    return found == BUFF_TYPES_INDEX.end() ? -1 : static_cast<int>(found - BUFF_TYPES_INDEX.begin());
}

} // namespace casino
