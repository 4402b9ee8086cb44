/*
 * Shows the rewards of one level-up that the bonus raised, and pays nothing itself. showDialog()
 * packs the amounts into the dialog's arguments and requests the background; init() turns them
 * into label texts, taking the pattern and multiplier from LevelUpBonus at that moment. update()
 * then watches the event and the back key until the dialog closes.
 */
#include "features/levelup/LevelUpBonusDialog.h"

#include "app/native/AndroidUtil.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "features/levelup/LevelUpBonus.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(LevelUpBonusDialog, DialogBase);

namespace {

// Separates "view", sent from init(), from "click", sent from collectClicked(). A dialog that
// closes because the event ended sends no click.
void count(const std::string& genus)
{
    StatsManager::Instance()->LogCount(
        DialogBase::TRACK_COUNTER, "level_up", "bonus_level_up_coins", "", "collect", genus, 1);
}

} // namespace

void LevelUpBonusDialog::describe(Description<LevelUpBonusDialog>& type)
{
    type.field("backgroundRenderer", &LevelUpBonusDialog::backgroundRenderer)
        .field("titleLabel", &LevelUpBonusDialog::titleLabel)
        .field("levelLabel", &LevelUpBonusDialog::levelLabel)
        .field("patternBonusLabel", &LevelUpBonusDialog::patternBonusLabel)
        .field("multiplierBonusLabel", &LevelUpBonusDialog::multiplierBonusLabel)
        .field("originalCreditsLabel", &LevelUpBonusDialog::originalCreditsLabel)
        .field("totalCreditsLabel", &LevelUpBonusDialog::totalCreditsLabel)
        .field("vipPointsLabel", &LevelUpBonusDialog::vipPointsLabel)
        .method("collectClicked", &LevelUpBonusDialog::collectClicked);
}

void LevelUpBonusDialog::showDialog(int64_t totalCredits, int64_t bonusCredits, int vipPoints, int level)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE, List<std::string>{BG_IMAGE_PATH},
        Dict::create(D::TOTAL_CREDITS, totalCredits, D::BONUS_CREDITS, bonusCredits, D::VIP_POINTS, vipPoints,
            D::NEW_LEVEL, level),
        false, false);
}

void LevelUpBonusDialog::init()
{
    // Index 0 is the only texture in the list that showDialog() asked for.
    downloadedTextureToRenderer(backgroundRenderer, 0);
    // The pattern is the stem of two text keys: "odd" leads to "odd_level_up" and
    // "odd_level_bonus".
    const std::string pattern = LevelUpBonus::patternKey();
    titleLabel->setText(Localize::textUpper(pattern + "_level_up"));
    patternBonusLabel->setText(Localize::textUpper(pattern + "_level_bonus"));
    multiplierBonusLabel->setText(Localize::textUpper("{0}X_level_bonus", LevelUpBonus::multiplier));
    // An amount missing from the arguments is shown as 0, here and in the labels below.
    originalCreditsLabel->setText(Localize::textUpper("purchased_details{0}",
        CreditsEconomy::convertCredits(dialogArgs->getWithDefault<int64_t>(D::BONUS_CREDITS, 0), true)));
    totalCreditsLabel->setText(
        CreditsEconomy::convertCredits(dialogArgs->getWithDefault<int64_t>(D::TOTAL_CREDITS, 0), true));
    vipPointsLabel->setText(CommonText::formatNumber(dialogArgs->getWithDefault<int>(D::VIP_POINTS, 0)));
    levelLabel->setText(Localize::textUpper("level_{0}_rewards", dialogArgs->getWithDefault<int>(D::NEW_LEVEL, 0)));
    count("view");
}

void LevelUpBonusDialog::update()
{
    const Held<Dialog> dialogs = Dialog::instance();
    // The check holds off while a dialog is still opening, so an event that ends in that moment
    // closes this one only after the opening is done.
    if (dialogs && !dialogs->isOpening && !LevelUpBonus::isBonusActive())
        Dialog::close(this);
    // The back key takes the same path as the button, so it is counted as a click too.
    AndroidUtil::checkBackButton(GenericDelegate{this, &LevelUpBonusDialog::collectClicked});
}

void LevelUpBonusDialog::collectClicked()
{
    count("click");
    Dialog::close(this);
}

} // namespace casino
