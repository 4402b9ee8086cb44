/*
 * Supplies the buy page's art paths, title and dialog type, opens and preloads the page, and
 * counts its views and closes. The sale art lies in one folder, which currentSalePath reads from
 * the buy page's action on first use and then keeps; currentSaleName is cut from that path.
 * getBannerPath and currentSaleTitle ask whether a sale is active and otherwise use plain art and
 * text. showDialog and preloadDialogTextures both go through getBannerPath, so they name the same
 * texture while the sale state is unchanged.
 */
#include "store/sales/BuyCreditsDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "media/assets/DisplayAsset.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/buypage/BuyCreditsOptionVIP.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/StarterDialog.h"

namespace casino {

namespace {

// Both are kept for the whole run, through game resets: a sale that moves to another folder later keeps its first art.
std::string _currentSalePath;
std::string _currentSaleName;

/// The run ends with the engine, and an engine started after it in the same process reads the folder anew.
void forgetSaleFolder()
{
    // Both are cleared together: the name is derived from the path, and clearing the path alone
    // would leave the old folder's name in use.
    _currentSalePath.clear();
    _currentSaleName.clear();
}

} // namespace

REGISTER_SHUTDOWN(forgetSaleFolder);

REGISTER_COMPONENT(BuyCreditsDialog, DialogBase);
REGISTER_RESET(BuyCreditsDialog);

void BuyCreditsDialog::describe(Description<BuyCreditsDialog>& type)
{
    type.field("vipBonusParent", &BuyCreditsDialog::vipBonusParent)
        .field("options", &BuyCreditsDialog::options)
        .method("clickClose", &BuyCreditsDialog::clickClose);
}

const std::string& BuyCreditsDialog::currentSalePath()
{
    if (_currentSalePath.empty()) {
        const Shared<BRAQAction> action = BRAQAction::findBuyCreditsDialog();
        // The fallback is kept too: if the first call finds no action or an empty folder,
        // DEFAULT_SALE_PATH stays for the run.
        _currentSalePath = action && !action->imageFolderPath.empty() ? action->imageFolderPath : DEFAULT_SALE_PATH;
    }
    return _currentSalePath;
}

const std::string& BuyCreditsDialog::currentSaleName()
{
    if (_currentSaleName.empty()) {
        const std::string& path = currentSalePath();
        // "braq/two_for_one_sales/JXT/generic" gives "generic". Without a slash find_last_of
        // returns npos, npos + 1 wraps to 0 and the whole path becomes the name.
        _currentSaleName = path.substr(path.find_last_of('/') + 1);
    }
    return _currentSaleName;
}

std::string BuyCreditsDialog::currentSaleTitle()
{
    std::string key;
    if (BRAQAction::isSaleActive()) {
        key = formatText(SALE_TITLE_LOC_FORMAT, currentSaleName());
        // A folder without a title text of its own falls back to "two_for_one_title_generic".
        if (!Localize::keyExists(key))
            key = formatText(SALE_TITLE_LOC_FORMAT, "generic");
    } else {
        key = ExperimentWrapper::BuyPageVersionThree::isInExperiment() ? "play_like_a_high_roller"
                                                                       : "buy_chips_dialog_title";
    }
    return Localize::textUpper(key);
}

std::string BuyCreditsDialog::carouselImagePath()
{
    return formatText(SALE_CAROUSEL_IMAGE_PATH, currentSalePath());
}

std::string BuyCreditsDialog::navIconImagePath()
{
    return formatText(SALE_NAV_IMAGE_PATH, currentSalePath());
}

std::string BuyCreditsDialog::getBannerPath()
{
    // Off sale, currentSalePath is not called, so asking for the banner then does not fix the
    // folder for the run.
    return formatText(SALE_BANNER_IMAGE_PATH, BRAQAction::isSaleActive() ? currentSalePath() : BASIC_BANNER_PATH);
}

std::string BuyCreditsDialog::dialogTypeKey()
{
    return ExperimentWrapper::BuyPageVersionThree::isInExperiment() ? "buy_credits_new" : "buy_credits";
}

void BuyCreditsDialog::showDialog(const std::string& motdKey, bool showImmediately)
{
    const Shared<Dict> args = Dict::create(D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::MOTD_KEY, motdKey);
    Dialog::instance()->showDialogAfterDownloadingTextures(
        dialogTypeKey(), getBannerPath(), args, false, showImmediately);
}

void BuyCreditsDialog::preloadDialogTextures()
{
    DisplayAsset::preloadTexture(getBannerPath());
    if (StarterDialog::isActive())
        StarterDialog::preloadDialogTextures();
}

void BuyCreditsDialog::resetStaticClassData()
{
    // A game reset clears this flag but not the sale folder, which goes at shutdown.
    hasSeenSale = false;
}

void BuyCreditsDialog::init()
{
    Audio::play(AUDIO_MENU_OPEN);
    Audio::play(AUDIO_MENU_OPEN_FLOURISH);
    StatsManager::Instance()->LogCount(
        TRACK_COUNTER, dialogStatName, StatsManager::getGameTheme(), StatsManager::getGameName(""), "view", "view", 1);
}

void BuyCreditsDialog::clickClose()
{
    cancelAutoClose();
    StatsManager::Instance()->LogCount(TRACK_COUNTER, dialogStatName, StatsManager::getGameTheme(),
        StatsManager::getGameName(""), "close", "click", 1);
    Dialog::close();
}

void BuyCreditsDialog::destroyRowTemplate(const Ref<SceneObject>& rowTemplate)
{
    if (!rowTemplate)
        return;
    // The walk starts at the template's parent and ends at the page or at the top of the
    // hierarchy. Meeting the page proves that the template lies inside it; running out of parents
    // means it belongs elsewhere, and it is left alone.
    for (Ref<Transform> above = rowTemplate->transform()->parent(); above; above = above->parent()) {
        if (above == transform()) {
            destroy(rowTemplate);
            return;
        }
    }
}

void BuyCreditsDialog::update()
{
    // The back button is given clickClose, which is virtual, so a subclass that overrides it
    // handles both ways of closing.
    AndroidUtil::checkBackButton(GenericDelegate{this, &BuyCreditsDialog::clickClose}, TRACK_COUNTER, dialogStatName,
        "back", StatsManager::getGameTheme(), StatsManager::getGameName(""), "click");
}

} // namespace casino
