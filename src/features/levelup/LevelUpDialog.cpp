/*
 * Carries a level-up from the server's message to the moment the player collects it.
 * levelUpEvent() completes the level's row and books the credits; showDialog() queues the dialog;
 * init() fixes the span of levels and sums its rewards; collect() hands that sum to
 * applyLevelUp(), which raises the player's level and pays. Static fields carry the levels between
 * these stages. VIP level-ups come by their own message and wait behind a level-up that is still
 * under way.
 */
#include "features/levelup/LevelUpDialog.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "core/data/PrizeSource.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "devtools/DevGUI.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/levelup/ExperienceLevelData.h"
#include "features/levelup/LevelUpBonus.h"
#include "features/levelup/SelectGameUnlockDialog.h"
#include "features/promotions/carousel/CarouselPanelNextUnlock.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "lobby/overlay/XPUI.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "server/Server.h"
#include "services/identity/SocialMember.h"
#include "slots/display/SpinPanel.h"
#include "store/CreditsEconomy.h"
#include "store/charms/Charm.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPLevelUpDialog.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(LevelUpDialog, DialogBase);

REGISTER_RESET(LevelUpDialog);

void LevelUpDialog::describe(Description<LevelUpDialog>& type)
{
    type.method("collectClicked", &LevelUpDialog::collectClicked)
        .method("closeClicked", &LevelUpDialog::closeClicked)
        .field("levelLabel", &LevelUpDialog::levelLabel)
        .field("passiveRewardsLabel", &LevelUpDialog::passiveRewardsLabel)
        .field("collectButtonLabel", &LevelUpDialog::collectButtonLabel)
        .field("rewardCoinsLabel", &LevelUpDialog::rewardCoinsLabel)
        .field("rewardPointsLabel", &LevelUpDialog::rewardPointsLabel);
}

// Both handlers are static, so messages are taken in whether or not a dialog exists.
void LevelUpDialog::registerEventDelegates()
{
    Server::registerEventDelegate("leveled_up", levelUpEvent, true);
    Server::registerEventDelegate("vip_level_up", levelVIPEvent, true);
}

void LevelUpDialog::resetStaticClassData()
{
    eventNewLevel = 0;
    passiveLevelUps = 0;
    // With this at 0, the next level-up message books from the player's own level again.
    bookedLevel = 0;
    waitingLevel = 0;
    vipLevelAfterLevelUp = 0;
    devLevelUpTarget = 0;
}

void LevelUpDialog::showDialog(int level)
{
    const Shared<Dict> args = Dict::create(D::NEW_LEVEL, level);
    // Marks a dialog as waiting until its init() takes the value. A passive dialog, with level 0,
    // leaves the mark alone.
    if (level > 0)
        waitingLevel = std::max(waitingLevel, level);
    // While the bonus runs, the dialog needs its special background, so it is shown only after
    // that texture's download; otherwise it goes straight to the to-do list.
    if (LevelUpBonus::isBonusActive())
        Dialog::instance()->showDialogAfterDownloadingTextures("level_up", LEVEL_UP_BONUS_BACKGROUND_PATH, args);
    else
        ToDoList::addDialog("level_up", args);
}

LevelUpDialog::Bonuses LevelUpDialog::getLevelUpBonuses(int fromLevel, int toLevel)
{
    Bonuses sum;
    // The first level is left out and the last is included: from 10 to 12 adds rows 11 and 12, and
    // equal levels give zero.
    for (int level = fromLevel + 1; level <= toLevel; ++level) {
        const Shared<ExperienceLevelData> row = ExperienceLevelData::find(level);
        if (!row) {
            logError(formatText("ExperienceLevelData not found for level {0}", level));
            // The sum ends at the first gap: with row 12 missing, a span from 10 to 13 counts
            // level 11 alone.
            break;
        }
        sum.credits += row->bonusAmt + row->levelUpBonusAmount;
        // The multiplier belongs to the row, so each level's points are scaled on their own: 5
        // points at a multiplier of 2 add 10.
        sum.vipPoints += row->bonusVIPPoints * row->vipMultiplier;
    }
    return sum;
}

void LevelUpDialog::applyLevelUp(int fromLevel, int toLevel, Bonuses awarded)
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // Written before the refreshes below, so that whatever they read from the player is already
    // the new level.
    player->socialMember->experienceLevel = toLevel;
    // The points are left out only for a player who is both eligible for the linked program and
    // connected to it.
    if (!LinkedVipProgram::isEligible() || !LinkedVipProgram::isConnected)
        player->addVIPPoints(awarded.vipPoints);
    // Uses the same source under which levelUpEvent() booked these credits.
    player->credits->collect(awarded.credits, PrizeSource::LevelUp, "level up", false);

    if (const Held<Overlay> overlay = Overlay::instance()) {
        overlay->top->xpUI->updateXP();
        overlay->top->xpUI->checkEventStates();
    }
    CarouselPanelNextUnlock::refreshAfterLevelUp();
    if (SpinPanel::instance())
        SpinPanel::instance()->updateMaxBet();
    // Goes through each level gained, so that a jump over several levels skips none of their
    // unlocks.
    for (int level = fromLevel + 1; level <= toLevel; ++level)
        LobbyGame::unlockGamesForLevel(level, isDevLevelUp, toLevel);
    // A smaller level-up collected first does not end the jump: with a target of 50, taking in
    // level 12 leaves both values as they are.
    if (devLevelUpTarget > 0 && toLevel >= devLevelUpTarget) {
        isDevLevelUp = false;
        devLevelUpTarget = 0;
    }
    SelectGameUnlockDialog::setupGameList();
    SelectGameUnlockDialog::isWaitingForLevelUpEvent = false;
}

void LevelUpDialog::init()
{
    // Still the last level taken in, since only applyLevelUp() raises it.
    const int playerLevel = SlotsPlayer::instance()->socialMember->experienceLevel;
    const int announced = dialogArgs->getWithDefault(D::NEW_LEVEL, 0);
    _isPassiveMode = announced == 0;
    // Takes in levels that were raised while the dialog waited: announced 12, player at 11 and
    // waitingLevel at 14 give a span from 11 to 14, which pays 12, 13 and 14. The exchange also
    // ends the waiting. A passive dialog leaves waitingLevel for the dialog it belongs to.
    newLevel = std::max({announced, playerLevel, _isPassiveMode ? 0 : std::exchange(waitingLevel, 0)});
    // Passive levels are already in the player's level, so the span is counted backwards: at level
    // 14 with 3 passive level-ups it starts from 11.
    oldLevel = playerLevel - (_isPassiveMode ? passiveLevelUps : 0);
    const Bonuses bonuses = getLevelUpBonuses(oldLevel, newLevel);
    bonusCreditsForLevel = bonuses.credits;
    bonusVipForLevel = bonuses.vipPoints;

    rewardCoinsLabel->setText(CreditsEconomy::convertCredits(bonusCreditsForLevel, true));
    rewardPointsLabel->setText(CommonText::formatNumber(bonusVipForLevel));
    collectButtonLabel->setText(Localize::textUpper(_isPassiveMode ? "ok" : "collect"));
    passiveRewardsLabel->sceneObject()->setActive(_isPassiveMode);
    passiveRewardsLabel->setText(Localize::text(
        passiveLevelUps > 1 ? "passive_rewards_dialog_header_{0}" : "passive_rewards_dialog_header", passiveLevelUps));
    StatsManager::Instance()->LogCount("dialog", "level_up", "", "", "collect", "view", newLevel);
}

void LevelUpDialog::closeClicked()
{
    cancelAutoClose();
    countDialog("level_up", "close", "click");
    // Passive rewards were awarded earlier, so only their count is cleared.
    if (_isPassiveMode)
        passiveLevelUps = 0;
    else
        collect();
    Dialog::close(this);
}

void LevelUpDialog::close()
{
    // Does nothing if closeClicked() has already collected.
    if (!_isPassiveMode)
        collect();
    // Cleared as it is read, so a VIP level held back during the level-up is announced once.
    if (const int vipLevel = std::exchange(vipLevelAfterLevelUp, 0); vipLevel > 0)
        VIPLevelUpDialog::showDialog(vipLevel);
}

// From the server's word of a level until its dialog has closed.
bool LevelUpDialog::isLevelUpUnderWay()
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    const int level = player && player->socialMember ? player->socialMember->experienceLevel : 0;
    // Three stages in turn: announced but not taken in, queued, and on screen. The last is needed
    // because init() clears waitingLevel.
    return eventNewLevel > level || waitingLevel > 0 || static_cast<bool>(Dialog::findOpenDialogOfType("level_up"));
}

void LevelUpDialog::update()
{
    AndroidUtil::checkBackButton(
        GenericDelegate{this, &LevelUpDialog::collectClicked}, "dialog", "level_up", "close", "back");
    // An automatic close goes through closeClicked(), so it collects as a button would.
    if (shouldAutoClose())
        closeClicked();
}

void LevelUpDialog::collect()
{
    // The flag is set before the payment starts, so a second call made during it finds nothing to
    // do.
    if (!std::exchange(isCollected, true))
        applyLevelUp(oldLevel, newLevel, {bonusCreditsForLevel, bonusVipForLevel});
}

void LevelUpDialog::levelUpEvent(Shared<JSON> data)
{
    eventNewLevel = data->getInt("level");
    logInfo(formatText("LevelUpDialog - received leveled_up message for level {0}.", eventNewLevel));
    ExperienceLevelData::populateAll(data->getJsonArray("xp_levels"));
    const Shared<ExperienceLevelData> row = ExperienceLevelData::find(eventNewLevel);
    // Gives the level to the log and clears it in one step; left in place, it would make
    // isLevelUpUnderWay() see a level-up that cannot proceed.
    if (!row)
        return logError(formatText("ExperienceLevelData not found for level {0}", std::exchange(eventNewLevel, 0)));

    row->vipMultiplier = Charm::activeCharmModifyBy("modify_vip_points", 1);
    if (isDevLevelUp) {
        const Shared<PlayerResource> xp = SlotsPlayer::instance()->xp;
        // Adds just the difference: with 5000 required and 3200 held, 1800 is added.
        xp->add(row->requiredXp - xp->amount, "dev level up");
        devLevelUpTarget = std::max(devLevelUpTarget, eventNewLevel);
    }
    // Must reach the row before the booking below, because getLevelUpBonuses() includes this
    // amount.
    if (data->getBool("level_up_bonus_applied"))
        row->levelUpBonusAmount = data->getLong("level_up_bonus_amount");

    // The server has paid the levels' credits with the spin that reached them, and the player takes them in when the
    // dialog is collected: a bet placed in between (the next autospin) must find the two balances agreeing.
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // Starts after what is already booked, so nothing is booked twice. A player at 10 who hears of
    // 12 books 11 and 12; a later message for 13 books 13 alone, and a repeated 13 books nothing.
    const int fromLevel = std::max(bookedLevel, player->socialMember ? player->socialMember->experienceLevel : 0);
    if (fromLevel > 0 && eventNewLevel > fromLevel) {
        CreditLedger::book(
            getLevelUpBonuses(fromLevel, eventNewLevel).credits, PrizeSource::LevelUp, Localize::text("level_up"));
        bookedLevel = eventNewLevel;
    }
}

void LevelUpDialog::levelVIPEvent(Shared<JSON> data)
{
    const int vipLevel = data->getInt("vip_level");
    logInfo(formatText("LevelUpDialog - received vip_level_up message for VIP level {0}.", vipLevel));
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // A repeated or lower VIP level changes nothing, so the limits below are not raised twice.
    if (player->vipNewLevel >= vipLevel)
        return;
    if (data->getLong("merge_bonus") > 0)
        player->mergeBonus = data->getLong("merge_bonus");

    // Stores the new level and looks up the old one in the same step; the comparison needs both.
    const Shared<VIPLevel> before = VIPLevel::find(std::exchange(player->vipNewLevel, vipLevel));
    if (const Shared<VIPLevel> after = VIPLevel::find(vipLevel); before && after) {
        // Only the difference is added, which keeps what the player has used up: 3 left of a limit
        // of 10 becomes 8 when the limit rises to 15.
        player->creditsAcceptLimit += after->creditsGiftLimit - before->creditsGiftLimit;
        player->giftBonusAcceptLimit += after->freeSpinLimit - before->freeSpinLimit;
    }
    if (const Ref<DialogBase> inbox = Dialog::findOpenDialogOfType("inbox"))
        Dialog::close(inbox);
    if (Overlay::instance())
        Overlay::instance()->top->setVIPInfo();
    StatsManager::Instance()->LogMileStone("vip_status", vipLevel);
    StatsManager::Instance()->LogMileStone("vip_level", vipLevel);
    countDialog("vip_status", "", "view");
    if (MainLobby::instance())
        MainLobby::instance()->refreshEarlyAccessTag();
    // The points of a level-up reach a VIP level with the spin that reaches the level: its announcement follows the
    // level's, which tells where the points came from, rather than come before it.
    if (isLevelUpUnderWay())
        vipLevelAfterLevelUp = std::max(vipLevelAfterLevelUp, vipLevel);
    else
        VIPLevelUpDialog::showDialog(vipLevel);
    DevGUI::setIsActive(false);
}

} // namespace casino
