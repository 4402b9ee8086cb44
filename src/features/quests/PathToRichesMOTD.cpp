/*
 * Queues and runs a dialog whose texts and sounds follow the current theme of PathToRiches. The
 * static showDialog() records where the request came from before queuing. init() and
 * clickHitTheStrip() read that flag later to choose log values and to decide whether a click opens
 * the board. Both ways out, the close click and the strip click, log first and then call
 * Dialog::close().
 */
#include "features/quests/PathToRichesMOTD.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/promotions/MOTDFramework.h"
#include "features/quests/PTRGameBoardDialog.h"
#include "features/quests/PathToRiches.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Strings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

REGISTER_COMPONENT(PathToRichesMOTD, DialogBase);

void PathToRichesMOTD::describe(Description<PathToRichesMOTD>& type)
{
    type.field("okBtnText", &PathToRichesMOTD::okBtnText)
        .field("motdMessageText", &PathToRichesMOTD::motdMessageText)
        .method("closeClicked", &PathToRichesMOTD::closeClicked)
        .method("clickHitTheStrip", &PathToRichesMOTD::clickHitTheStrip);
}

void PathToRichesMOTD::showDialog(const std::string& motdKey, bool isStartup)
{
    // The flag is static because the dialog instance is not at hand here. It holds the latest
    // request's origin.
    showingOnStartup = isStartup;
    ToDoList::addDialog(DIALOG_TYPE,
        Dict::create(D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::MOTD_KEY, motdKey, D::THEME,
            PathToRiches::currentTheme),
        !isStartup);
}

void PathToRichesMOTD::setLocalizedTextWithDefaultKey(
    const Ref<RichText>& label, const std::string& themeTextKey, const std::string& defaultTextKey)
{
    // Only the themed key is tested. The default key goes to Localize unchecked, so it has to
    // exist.
    label->setText(Localize::text(Localize::keyExists(themeTextKey) ? themeTextKey : defaultTextKey));
}

void PathToRichesMOTD::init()
{
    const std::string theme = PathToRiches::currentTheme;
    // The theme is appended to the member strings, so init() must run once per instance; a second
    // run would add the theme twice.
    openMap += theme;
    openMotdSound += theme;
    Audio::play(openMotdSound);

    // Sound names keep the theme's own case while text keys use lower case: a theme "Boulevard"
    // gives "PTRMOTDBoulevard" but "ptr_motd_text_boulevard".
    const std::string lowerTheme = toLower(theme);
    setLocalizedTextWithDefaultKey(okBtnText, "ptr_motd_call_" + lowerTheme, "start");
    setLocalizedTextWithDefaultKey(motdMessageText, "ptr_motd_text_" + lowerTheme, "ptr_motd_text_boulevard");
    MOTDFramework::markMotdSeen(dialogArgs);
    StatsManager::Instance()->LogCount(
        "dialog", "path_to_riches", "motd", showingOnStartup ? "main_lobby" : "gameboard", "view", "", 1);
}

void PathToRichesMOTD::clickHitTheStrip()
{
    StatsManager::Instance()->LogCount("dialog", "path_to_riches", "motd", "", "hit_the_strip", "click", 1);
    // Only the start-up case opens the board. When the message was requested from the board,
    // closing it is enough.
    if (showingOnStartup) {
        StatsManager::Instance()->LogCount("dialog", "path_to_riches", "gameboard", "motd", "view", "", 1);
        Audio::play(openMap);
        PTRGameBoardDialog::showDialog(nullptr, false, false);
    }
    Dialog::close();
}

void PathToRichesMOTD::closeClicked()
{
    StatsManager::Instance()->LogCount("dialog", "path_to_riches", "motd", "", "close", "click", 1);
    Dialog::close();
}

void PathToRichesMOTD::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &PathToRichesMOTD::closeClicked});
}

void PathToRichesMOTD::close()
{
    Audio::play("XoutEscape2");
}

} // namespace casino
