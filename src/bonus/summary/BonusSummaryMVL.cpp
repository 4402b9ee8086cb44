/*
 * Adds the names of the machine and the bonus, a VIP badge for gifted spins and a pulsing glow to
 * the base summary. init() fills in the names and adjusts the layout before it starts
 * showResults(), which waits for the shared reveal and then pulses the glow until the dialog is
 * destroyed.
 */
#include "bonus/summary/BonusSummaryMVL.h"

#include "bonus/BonusGame.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "core/collections/Dict.h"
#include "core/scene/CommonTransform.h"
#include "features/friends/MFSDialog.h"
#include "lobby/data/LobbyGame.h"
#include "media/bundles/AssetBundleManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextureWidget.h"
#include "store/vip/GiftedSpinsVipMultiplier.h"
#include "ui/MobileUIUtil.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(BonusSummaryMVL, BonusSummary);

namespace {

constexpr float SMALL_SCREEN_CAPTION_Y = 180;

// A badge that fails to load is only logged, and the summary carries on without it.
void badgeFailed(std::string path, Shared<Dict> data)
{
    logError(formatText("BonusSummaryMVL -- init -- failed to load template at path: {0}", path));
}

std::string takeBonusName()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // The override is taken and cleared in one step, before any return, so it cannot carry over to
    // the next bonus even when this one hides its name. With override "A" and regular name "B",
    // this summary looks up "A" and the next one "B".
    const std::string oneTimeKey = std::exchange(manager->summaryScreenGameNameOverride, {});
    if (BonusGamePresenter::instance()->hideNameInBonusSummaryDialog)
        return {};
    if (const Shared<BonusGame> bonus =
            BonusGame::find(oneTimeKey.empty() ? manager->summaryScreenGameName : oneTimeKey))
        return bonus->name;
    logError("Bonus Game not found for displaying the name. Wrong summary screen game name may be the culprit.");
    return {};
}

} // namespace

void BonusSummaryMVL::describe(Description<BonusSummaryMVL>& type)
{
    type.field("subHeadLabel", &BonusSummaryMVL::subHeadLabel)
        .field("gameName", &BonusSummaryMVL::gameName)
        .field("glow", &BonusSummaryMVL::glow)
        .field("giftedVipMultiplierBadgeAnchor", &BonusSummaryMVL::giftedVipMultiplierBadgeAnchor);
}

void BonusSummaryMVL::init()
{
    if (hasGiftedVipMultiplier() && giftedVipMultiplierBadgeAnchor)
        AssetBundleManager::load(GiftedSpinsVipMultiplier::BADGE_TEMPLATE_PATH, MFSDialog::badgeLoadCallbackSuccess,
            badgeFailed, Dict::create(D::DATA, giftedVipMultiplierBadgeAnchor));
    BonusSummary::init();

    if (const Shared<LobbyGame> game = LobbyGame::find(BonusGameManager::instance()->currentGameKey))
        subHeadLabel->setText(game->name);
    gameName->setText(takeBonusName());

    // A larger screen without a multiplier centres the icon and the name, and a small one with a
    // multiplier moves the total's caption. The other two cases keep the template's layout.
    if (!MobileUIUtil::isSmallMobile() && !showsMultiplier()) {
        CommonTransform::setX(summaryIcon->transform(), 0);
        CommonTransform::setX(gameName->transform(), 0);
    } else if (MobileUIUtil::isSmallMobile() && showsMultiplier()) {
        CommonTransform::setY(bonusWinLabel->transform(), SMALL_SCREEN_CAPTION_Y);
    }
    StartCoroutine(showResults());
}

Routine BonusSummaryMVL::showResults()
{
    // Waiting for the whole reveal keeps the glow still until the buttons are up.
    co_yield StartCoroutine(showResultsBase({baseWinLabel, multiplierLabel}));
    shouldPulse = true;
    // The loop ends when onDestroy() clears the flag, and does not run at all in a template
    // without a glow.
    while (shouldPulse && glow) {
        glow->setAlpha(CommonEffects::pulsateBetween(0.25f, 0.75f, 5, 0));
        co_yield nextFrame;
    }
}

} // namespace casino
