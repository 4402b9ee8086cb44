/*
 * Turns the data words of a custom slide's design into text to show, and picks the picture that
 * lies behind the slide. getData compares the word with the known ones in turn and gives back a
 * finished string, formatted or localised; an empty string stands for a value that cannot be had.
 * createBackgroundImage goes by the slide's action instead and calls createImage once it has a
 * path. Both read the player, the sales and the rewards at the moment of the call and keep
 * nothing, so a later call can give a different answer.
 */
#include "features/promotions/carousel/CarouselPanelCustom.h"

// The live values that a custom slide's labels and images may show, and its background for the sales.

#include "app/player/SlotsPlayer.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimer.h"
#include "dialogs/prompts/MobileXPromoDialog.h"
#include "features/friends/ReactivateFriend.h"
#include "features/levelup/LevelUpBonus.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/SocialMember.h"
#include "slots/data/SlotResourceMap.h"
#include "store/CreditsEconomy.h"
#include "store/rewards/WatchToEarn.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BRAQSale.h"
#include "store/sales/BuyCreditsDialog.h"
#include "store/sales/CreditSweepstakes.h"
#include "store/vip/LinkedVipProgram.h"

namespace casino {

namespace {

// Reads as 13 hours, 53 minutes and 20 seconds, so a sample countdown has a value in hours,
// minutes and seconds alike.
constexpr int testViewingSeconds = 50000;

// Null without a player or a social member, since the search starts from that member's level.
// Callers must check the result.
Shared<LobbyGame> nextUnlock()
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    return player && player->socialMember ? LobbyGame::getNextUnlocked(player->socialMember->experienceLevel) : nullptr;
}

// An empty string stands for no picture: the path needs both the group's key and the game's, so a
// game without a group has none.
std::string lobbyImageOf(const Shared<LobbyGame>& game)
{
    return game && game->groupInfo ? SlotResourceMap::getLobbyImagePath(game->groupInfo->keyName, game->keyName) : "";
}

std::string credits(int64_t amount)
{
    return CreditsEconomy::convertCredits(amount, true);
}

// The percentage is what the sale adds on top of the normal amount, so a whole hundred reads
// better as a factor: 100 gives 100 / 100 + 1 = 2 and shows as 2X, 200 as 3X. With 150 the
// remainder is 50, so the number goes into the percent text unchanged.
std::string saleBonus()
{
    const int percent = BRAQAction::findBuyCreditsSalePercentage();
    if (percent % 100 == 0)
        return Localize::textUpper("{0}X", CommonText::formatNumber(percent / 100 + 1));
    return Localize::textUpper("{0}_percent", CommonText::formatNumber(percent));
}

} // namespace

std::string CarouselPanelCustom::getData(const std::string& dataType) const
{
    if (dataType == "timer") {
        // A real timer comes first, even in test viewing. The sample time is for slides looked at
        // without one, and outside test viewing a missing timer is logged and leaves the text
        // empty.
        if (timer)
            return timer->timeRemainingFormatted();
        if (CarouselData::isTestViewing)
            return CommonText::secondsFormatted(testViewingSeconds);
        logWarning(formatText(
            "CarouselPanelCustom: Trying to get timer data but there is no timer: action: '{0}'", data->action()));
        return "";
    }
    if (dataType == "next_unlock_level") {
        const Shared<LobbyGame> game = nextUnlock();
        // Past the last machine there is no level to name, so the label gets an empty value and
        // not a zero.
        return game ? CommonText::formatNumber(game->unlockLevel()) : "";
    }
    if (dataType == "next_unlock_icon_url")
        return lobbyImageOf(nextUnlock());
    if (dataType == "reactivate_friend_reward")
        return credits(ReactivateFriend::rewardAmount);
    if (dataType == "sneak_preview_icon_url")
        return lobbyImageOf(LobbyGame::sneakPreviewGame);
    if (dataType == "quest_collectibles")
        return CommonText::formatNumber(SlotsPlayer::instance()->questCollectibles);
    if (dataType == "w2e_credits")
        return credits(WatchToEarn::rewardAmount);
    if (dataType == "credit_sale_multiplier")
        return CommonText::formatNumber(BRAQAction::findBuyCreditsMultiplier());
    if (dataType == "credit_sale_percentage")
        return CommonText::formatNumber(BRAQAction::findBuyCreditsSalePercentage());
    if (dataType == "credit_sale_bonus")
        return saleBonus();
    if (dataType == "credit_sale_title")
        return BuyCreditsDialog::currentSaleTitle();
    if (dataType == "credit_sweepstakes_payout")
        return credits(CreditSweepstakes::payout);
    if (dataType == "linked_vip_connect_bonus")
        return credits(LinkedVipProgram::incentiveCredits);
    if (dataType == "level_up_bonus_multiplier")
        return CommonText::formatNumber(LevelUpBonus::multiplier);
    // A word that matches nothing is not logged; a misspelt data type in the design shows up as an
    // empty value.
    return "";
}

void CarouselPanelCustom::createBackgroundImage()
{
    const std::string& action = data->action();
    std::string path;
    if (action.starts_with("xpromo:")) {
        // The parameter comes from the file and becomes part of a path.
        if (CarouselData::isSafeResourceName(data->actionParameter))
            path = MobileXPromoDialog::carouselImagePath(data->actionParameter);
        else
            logWarning("Carousel Slide: refused the image name: " + data->actionParameter);
    } else if (action == "targeted_sale") {
        // With no targeted sale the path stays empty, and the check at the end leaves the slide
        // without a background.
        if (const Shared<BRAQAction> sale = BRAQAction::findTargetedSale())
            path = formatText(SPECIAL_CAROUSEL_IMAGE_URL, sale->imageFolderPath);
    } else if (action == "happy_hour_sale" || action == "payer_reactivation_sale" || action == "popcorn_sale"
        || action == "vip_sale") {
        if (const Shared<BRAQSale> sale = BRAQSale::getSaleByAction(action)) {
            // The experiment's picture goes before the sale's own and does not need sale->action;
            // the other branch does, because the folder comes from there.
            if (sale->saleType == BRAQSale::SaleType::POPCORN
                && ExperimentWrapper::PopcornVariantTest::isInExperiment())
                path = PopcornVariant::currentCarouselPath();
            else if (sale->action)
                path = formatText(SPECIAL_CAROUSEL_IMAGE_URL, sale->action->imageFolderPath);
        }
    } else if (action == "multiplier_sale" || action == "percentage_sale" || action == "buycoins_new_sale") {
        path = BuyCreditsDialog::carouselImagePath();
    }
    if (path.empty())
        return;
    // The template's scale serves as the picture's size, and half of it as the position: a scale
    // of 400 by 200 gives x 100 + 100 = 200 and y 100. The depth of 10 differs from the -10 that
    // applyLabelDesignData gives to labels, which keeps the two apart.
    const Vec3 size = imageTemplate->transform()->localScale();
    createImage(path, size, {size.x / 2, size.y / 2, 10}, 0);
}

} // namespace casino
