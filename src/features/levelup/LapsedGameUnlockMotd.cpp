/*
 * Greets a returning player, previews machines and leads on to the dialog where one is chosen.
 * showDialog queues it with the feature and event id; init reads both back and fills the panels
 * from the list that SelectGameUnlockDialog holds, so that list has to be filled beforehand for
 * the panels to show anything. showMeClicked closes this dialog and hands the same two values on.
 */
#include "features/levelup/LapsedGameUnlockMotd.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/levelup/SelectGameUnlockDialog.h"
#include "features/levelup/unlock/GameUnlockPanel.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "services/identity/SocialMember.h"

namespace casino {

REGISTER_COMPONENT(LapsedGameUnlockMotd, DialogBase);

namespace {

// The view and close counts share every other value and differ only in genus.
void count(const std::string& genus)
{
    StatsManager::Instance()->LogCount(DialogBase::TRACK_COUNTER, "lapser_game_unlock", "", "", "", genus, 1);
}

} // namespace

void LapsedGameUnlockMotd::describe(Description<LapsedGameUnlockMotd>& type)
{
    type.field("welcomeLabel", &LapsedGameUnlockMotd::welcomeLabel)
        .field("panels", &LapsedGameUnlockMotd::panels)
        .method("showMeClicked", &LapsedGameUnlockMotd::showMeClicked)
        .method("clickClose", &LapsedGameUnlockMotd::clickClose);
}

void LapsedGameUnlockMotd::showDialog(const std::string& feature, const std::string& eventId)
{
    ToDoList::addDialog(
        DIALOG_TYPE, Dict::create(D::TYPE, feature, D::EVENT_ID, eventId, D::IS_LOBBY_ONLY_DIALOG, true), false);
}

void LapsedGameUnlockMotd::init()
{
    featureName = dialogArgs->getWithDefault(D::TYPE, std::string());
    eventId = dialogArgs->getWithDefault(D::EVENT_ID, std::string());
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // Only the greeting with a name reads socialMember, so it must be set for players who aren't
    // anonymous.
    welcomeLabel->setText(SlotsPlayer::isAnonymous()
            ? Localize::text("lapsed_player_welcome_back")
            : Localize::text("lapsed_player_hey_{0}_welcome_back", player->socialMember->firstName));
    const List<Shared<LobbyGame>>& games = SelectGameUnlockDialog::gamesToDisplay;
    // When machines run short the last one repeats: 2 machines on 4 panels give indexes 0, 1, 1,
    // 1. The empty test stops the loop before the index could become -1.
    for (int i = 0; i < panels.count() && !games.empty(); ++i)
        panels[i]->initPage(games[std::min(i, games.count() - 1)]);
    count("view");
}

void LapsedGameUnlockMotd::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &LapsedGameUnlockMotd::clickClose});
}

void LapsedGameUnlockMotd::showMeClicked()
{
    Dialog::close(this);
    SelectGameUnlockDialog::showDialog(featureName, eventId);
}

void LapsedGameUnlockMotd::clickClose()
{
    Dialog::close(this);
}

void LapsedGameUnlockMotd::close()
{
    count("close");
}

} // namespace casino
