/*
 * Lays out the bet chooser for one machine: a VIP or giant header, a single or multi-progressive
 * panel, an optional unlock notice, and the bets. The base init() calls initForSKU() once gameInfo
 * is set to a progressive game. All of that needs a jackpot; the intro at the end does not. The
 * button and icon rows are moved only when the unlock notice shows, so otherwise the scene's own
 * positions hold.
 */
#include "features/dailybonus/ProgressiveSelectBetDialogMVL.h"

#include "core/scene/CommonTransform.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/options/LobbyOptionButtonActive.h"
#include "media/text/Localize.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/CreditsEconomy.h"
#include "store/HyperEconomyIntroBet.h"

namespace casino {

REGISTER_COMPONENT(ProgressiveSelectBetDialogMVL, ProgressiveSelectBetDialog);

namespace {

// A null object is skipped, so a scene may leave rows out.
void setLocalY(const Ref<SceneObject>& object, float y)
{
    if (object)
        CommonTransform::setY(object->transform(), y);
}

} // namespace

void ProgressiveSelectBetDialogMVL::describe(Description<ProgressiveSelectBetDialogMVL>& type)
{
    type.field("gameTexture", &ProgressiveSelectBetDialogMVL::gameTexture)
        .field("multiProgressiveGameTexture", &ProgressiveSelectBetDialogMVL::multiProgressiveGameTexture)
        .field("singleProgressiveParent", &ProgressiveSelectBetDialogMVL::singleProgressiveParent)
        .field("multiProgressiveParent", &ProgressiveSelectBetDialogMVL::multiProgressiveParent)
        .field("multiDescriptionLabel", &ProgressiveSelectBetDialogMVL::multiDescriptionLabel)
        .field("gamePanel", &ProgressiveSelectBetDialogMVL::gamePanel)
        .field("vipHeader", &ProgressiveSelectBetDialogMVL::vipHeader)
        .field("giantHeader", &ProgressiveSelectBetDialogMVL::giantHeader)
        .field("gameUnlockParent", &ProgressiveSelectBetDialogMVL::gameUnlockParent)
        .field("topButtonsParent", &ProgressiveSelectBetDialogMVL::topButtonsParent)
        .field("bottomButtonsParent", &ProgressiveSelectBetDialogMVL::bottomButtonsParent)
        .field("topCoinIconsParent", &ProgressiveSelectBetDialogMVL::topCoinIconsParent)
        .field("bottomCoinIconsParent", &ProgressiveSelectBetDialogMVL::bottomCoinIconsParent)
        .field("bottomLabel", &ProgressiveSelectBetDialogMVL::bottomLabel)
        .field("hyperEconomyIntroTemplate", &ProgressiveSelectBetDialogMVL::hyperEconomyIntroTemplate);
}

void ProgressiveSelectBetDialogMVL::initForSKU(Shared<ProgressiveJackpot> pj)
{
    if (pj) {
        // The kind is decided by identity: the jackpot must be the very object held as vipJackpot
        // or giantJackpot.
        const bool isVip = pj == ProgressiveJackpot::vipJackpot;
        const bool isGiant = pj == ProgressiveJackpot::giantJackpot;
        vipHeader->setActive(isVip);
        giantHeader->setActive(isGiant);
        // VIP puts the panel at -169 and giant at -163, while another jackpot leaves it where the
        // scene has it.
        if (isVip || isGiant)
            CommonTransform::setY(gamePanel, static_cast<float>(isVip ? GAME_PANEL_VIP_Y : GAME_PANEL_GIANT_Y));

        const bool isMulti = gameInfo->isMultiProgressive;
        singleProgressiveParent->setActive(!isMulti);
        descriptionLabel->setActive(!isMulti);
        multiProgressiveParent->setActive(isMulti);
        multiDescriptionLabel->setActive(isMulti);
        // The notice needs both the experiment and a jackpot that grants the unlock; either one
        // alone leaves it hidden and the rows unmoved.
        const bool showsUnlock = ExperimentWrapper::JackpotUnlockGame::isInExperiment() && pj->shouldGrantGameUnlock;
        if (showsUnlock)
            raiseRowsForUnlock(*pj);
        gameUnlockParent->setActive(showsUnlock);

        const Ref<Renderer> picture = isMulti ? multiProgressiveGameTexture : gameTexture;
        // The new material must be in place before the downloaded texture is applied below;
        // swapped in later, it would replace the one holding the picture.
        picture->setMaterial(makeShared<Material>(LobbyOptionButtonActive::optionShader()));
        // A multi-progressive game registers the whole label list, while a single jackpot uses
        // just the first label, so the list must not be empty.
        if (isMulti)
            gameInfo->registerMultiProgressiveLabels(jackpotLabels, true);
        else
            pj->registerLabel(jackpotLabels[0]);

        int64_t minBet = 0;
        buttonValues = setInitialWagerOptions(betLabels, betButtons, minBet, gameInfo, coinAndLockData);
        downloadedTextureToRenderer(picture, 0);
        // Zero means that no option qualifies, and the line is cleared so that it names no false
        // minimum.
        subheaderLabel->setText(minBet == 0
                ? std::string()
                : Localize::text("jackpot_minimum_bet_{0}", CreditsEconomy::convertCredits(minBet, true)));
        bottomLabel->setText(
            Localize::text("jackpot_minimum_win_{0}", CreditsEconomy::convertCredits(pj->maxJackpot, true)));
    }
    if (HyperEconomyIntroBet::shouldShow() && hyperEconomyIntroTemplate) {
        const Ref<SceneObject> intro = instantiate(hyperEconomyIntroTemplate, sizer);
        CommonTransform::setZ(intro->transform(), -50);
    }
}

// The buttons, lock icons and coin icons of a row get the same y so that they move together: 10
// for the top row and -80 for the bottom, 90 apart. The parent of the bet buttons goes to 230.
void ProgressiveSelectBetDialogMVL::raiseRowsForUnlock(const ProgressiveJackpot&)
{
    for (const auto& row : {topButtonsParent, topLockIconsParent, topCoinIconsParent})
        setLocalY(row, TOP_BUTTONS_UNLOCK_Y);
    for (const auto& row : {bottomCoinIconsParent, bottomButtonsParent, bottomLockIconsParent})
        setLocalY(row, BOTTOM_BUTTONS_UNLOCK_Y);
    setLocalY(betButtonsParent, BET_BUTTONS_PARENT_UNLOCK_Y);
}

} // namespace casino
