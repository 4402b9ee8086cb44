/*
 * Offers the player a paged choice of machines to unlock and reports the pick to the server.
 * Grants enter through showDialog(feature, eventId), which fills the shared game list if it is
 * empty and queues the arguments. Once readyToShowDialog() agrees, showQueuedDialog() hands the
 * oldest grant to the to-do list, and init() later reads the same arguments back from dialogArgs.
 * The game list, the queue and the two waiting flags are static, so they outlive any one dialog
 * and are cleared together by resetStaticClassData().
 */
#include "features/levelup/SelectGameUnlockDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/scrollers/PageScroller.h"
#include "features/levelup/ExperienceLevelData.h"
#include "features/levelup/unlock/SelectGameUnlockPanel.h"
#include "features/promotions/carousel/CarouselData.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyInfo.h"
#include "lobby/data/LobbyOption.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "server/ServerAction.h"
#include "server/actions/PlayerAction.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/SocialMember.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(SelectGameUnlockDialog, DialogBase);
REGISTER_RESET(SelectGameUnlockDialog);

namespace {

constexpr const char* jackpotFeature = "progressive_jackpot_game_unlock";
constexpr const char* pqnFeature = "pqn_slots_xpromo_game_unlock";

/// Names in the order a reader expects: case and accents aside, as the device's collation does.
int compareNames(const std::string& one, const std::string& two)
{
    const std::string a = toLower(one);
    const std::string b = toLower(two);
    // The lower-cased names decide first, so "apple" comes before "Banana" although 'B' is the
    // smaller byte. Names that differ only in case fall back to the raw strings, which puts "Zeus"
    // before "zeus"; 0 is left for identical names.
    return a < b ? -1 : a > b ? 1 : one < two ? -1 : one > two ? 1 : 0;
}

} // namespace

void SelectGameUnlockDialog::describe(Description<SelectGameUnlockDialog>& type)
{
    type.field("titleLabel", &SelectGameUnlockDialog::titleLabel)
        .field("subtitleLabel", &SelectGameUnlockDialog::subtitleLabel)
        .field("pageScroller", &SelectGameUnlockDialog::pageScroller)
        .method("clickClose", &SelectGameUnlockDialog::clickClose);
}

// Rebuilds the list from scratch. Without a main lobby it stays empty, which makes
// shouldShowDialog() answer false and a later showDialog() try the setup again.
void SelectGameUnlockDialog::setupGameList()
{
    gamesToDisplay.clear();
    const Shared<LobbyInfo> lobby = LobbyInfo::find(LobbyInfo::Type::MAIN);
    if (!lobby)
        return;
    for (const Shared<LobbyOption>& option : lobby->allLobbyOptions) {
        const Shared<LobbyGame>& game = option->game;
        // Several lobby options may lead to the same game, and each game must get one page only.
        if (game && game->canBeUnlocked() && !gamesToDisplay.contains(game))
            gamesToDisplay.push_back(game);
    }
    // The three-way result is turned into the strict "less than" that the sort requires; games
    // that compare equal keep their lobby order.
    std::stable_sort(gamesToDisplay.begin(), gamesToDisplay.end(),
        [](const Shared<LobbyGame>& a, const Shared<LobbyGame>& b) { return unlockLevelSortingFunction(a, b) < 0; });
}

// Matches by pointer, not by name or key. The other games keep their order, and a game that is not
// listed changes nothing.
void SelectGameUnlockDialog::removeGameFromLists(const Shared<LobbyGame>& game)
{
    std::erase(gamesToDisplay, game);
}

bool SelectGameUnlockDialog::shouldShowDialog(const std::string& feature, const std::string&)
{
    // The list is only read here, not filled, so setupGameList() has to run before this can answer
    // true.
    return !gamesToDisplay.empty() && shouldShowDialogForFeature(feature);
}

bool SelectGameUnlockDialog::shouldShowDialogForFeature(const std::string& feature)
{
    if (feature == jackpotFeature)
        return ExperimentWrapper::JackpotUnlockGame::isInExperiment();
    if (feature == "migration_game_unlock")
        return ExperimentWrapper::MigrationGameUnlock::isInExperiment();
    if (feature == "braq_based_game_unlock")
        return ExperimentWrapper::LapsedGameUnlock::isInExperiment();
    if (feature == pqnFeature)
        return ExperimentWrapper::XPromoPQNSlotsGameUnlock::isInExperiment();
    if (feature == "generic")
        return true;
    logError("Unknown select_game_unlock feature: " + feature);
    return false;
}

// Depends on featureName, so it is meaningful only after init() has read the arguments. Features
// without a name of their own here, such as "generic", are counted together under
// "select_game_unlock".
std::string SelectGameUnlockDialog::getStatsKingdom() const
{
    if (featureName == jackpotFeature)
        return "jackpot_unlock";
    if (featureName == "migration_game_unlock" || featureName == pqnFeature)
        return featureName;
    return "select_game_unlock";
}

void SelectGameUnlockDialog::showDialog(const std::string& feature, const std::string& eventId)
{
    if (gamesToDisplay.empty())
        setupGameList();
    // A second grant before the first is shown is a second choice, so both wait, in turn.
    queuedDialogArgs.push_back(Dict::create(
        D::EVENT_ID, eventId, D::TYPE, feature, D::STACK, false, D::IS_LOBBY_ONLY_DIALOG, feature != jackpotFeature));
    // A jackpot choice granted outside the main lobby is held back; the same grant made in the
    // lobby is not.
    isWaitingForProgressiveJackpot = feature == jackpotFeature && !GameState::isMainLobby();
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // Experience that already covers the next level means a level-up is due. At level 9, with
    // level 10 requiring 5000, an xp of 5200 sets the flag and 4900 clears it. With no data for a
    // next level, the flag keeps its value.
    if (const auto next = ExperienceLevelData::find(player->socialMember->experienceLevel + 1))
        isWaitingForLevelUpEvent = player->socialMember->xp >= next->requiredXp;
}

bool SelectGameUnlockDialog::readyToShowDialog()
{
    return !queuedDialogArgs.empty() && !isWaitingForLevelUpEvent && !isWaitingForProgressiveJackpot;
}

void SelectGameUnlockDialog::showQueuedDialog()
{
    if (queuedDialogArgs.empty())
        return;
    // This copy of the pointer keeps the arguments alive once their queue entry is erased. The
    // waiting flags are not checked here, so callers ask readyToShowDialog() first.
    const Shared<Dict> args = queuedDialogArgs.front();
    queuedDialogArgs.erase(queuedDialogArgs.begin());
    showDialog(args);
}

void SelectGameUnlockDialog::showDialog(const Shared<Dict>& args)
{
    ToDoList::addDialog(DIALOG_TYPE, args, false);
}

void SelectGameUnlockDialog::showFtueJXT(const Shared<Dict>& args)
{
    ToDoList::addDialog("jxt_ftue_unlock", args, false);
}

// Returns a negative, zero or positive number: levels 5 and 12 give -1 whatever the names, while
// two games at level 12 are ordered by name.
int SelectGameUnlockDialog::unlockLevelSortingFunction(const Shared<LobbyGame>& one, const Shared<LobbyGame>& two)
{
    if (one->unlockLevel() != two->unlockLevel())
        return one->unlockLevel() < two->unlockLevel() ? -1 : 1;
    return compareNames(one->name, two->name);
}

void SelectGameUnlockDialog::init()
{
    eventID = dialogArgs->getWithDefault(D::EVENT_ID, std::string());
    featureName = dialogArgs->getWithDefault(D::TYPE, std::string());
    numUnlocks = dialogArgs->getWithDefault(D::VALUES, 1);
    // Each feature has keys of its own, named after it.
    titleLabel->setText(Localize::textUpper(formatText("select_game_title_{0}", featureName)));
    subtitleLabel->setText(Localize::textUpper(formatText("select_game_{0}", featureName)));
    pageScroller->dialog = this;
    // One page is made for each listed game, and the scroller calls onCreateGamePanel() to fill
    // it. Its dialog pointer is set beforehand, so it is in place when panels are created.
    pageScroller->init(gamesToDisplay.count(), {this, &SelectGameUnlockDialog::onCreateGamePanel});
    StatsManager::Instance()->LogCount(TRACK_COUNTER, getStatsKingdom(), "", "store", "view", "view", 1);
}

void SelectGameUnlockDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    // With no games there is nothing to choose, so the dialog closes itself, but only after its
    // fade-in has ended.
    if (gamesToDisplay.empty())
        Dialog::close(this);
}

void SelectGameUnlockDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &SelectGameUnlockDialog::clickClose});
}

void SelectGameUnlockDialog::clickClose()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, getStatsKingdom(), "", "store", "close", "click", 1);
    Dialog::close(this);
}

void SelectGameUnlockDialog::onCreateGamePanel(Ref<SceneObject> panel, int page)
{
    const Ref<SelectGameUnlockPanel> gamePanel = panel->componentInChildren<SelectGameUnlockPanel>(Include::Inactive);
    // The page number is the index into gamesToDisplay, so a page past the end is left unfilled
    // rather than read out of range.
    if (gamePanel && page < gamesToDisplay.count())
        gamePanel->initPage(gamesToDisplay[page], this);
}

// The event id goes with the chosen game, which ties the choice to the grant that allowed it. The
// game is marked as pending at once, without waiting for the server's answer.
void SelectGameUnlockDialog::unlockGame(const Shared<LobbyGame>& game)
{
    ServerAction::setFastUpdateMode("game_unlock");
    PlayerAction::selectGameUnlock(game->keyName, eventID);
    StatsManager::Instance()->LogCount(TRACK_COUNTER, getStatsKingdom(), "", game->keyName, "unlock", "click", 1);
    game->xp->isPendingPlayerUnlock = true;
    // This feature also has a carousel slide advertising it, which is taken down once the unlock
    // is redeemed.
    if (featureName == pqnFeature) {
        SlotsPlayer::instance()->didRedeemPQNSlotsGameUnlock = true;
        if (const Shared<CarouselData> slide = CarouselData::findActiveByAction("xpromo_pqn"))
            slide->deactivate();
    }
    Dialog::close(this);
}

// Any static state added to this class has to be cleared here too, or it would survive the reset.
void SelectGameUnlockDialog::resetStaticClassData()
{
    gamesToDisplay.clear();
    queuedDialogArgs.clear();
    isWaitingForLevelUpEvent = false;
    isWaitingForProgressiveJackpot = false;
}

} // namespace casino
