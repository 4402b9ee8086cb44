/*
 * Holds what the level-up dialogs share: finding the announced level, unlocking its machines and
 * switching the music. The level number travels from showDialog to init through the dialog
 * arguments. Derived dialogs call this init first and must then check level, which is null when
 * the dialog is already closing.
 */
#include "store/vip/VIPLevelUpDialog.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/games/SlotBaseGame.h"
#include "store/vip/VIPBenefitsPanel.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPLobby.h"

namespace casino {

REGISTER_COMPONENT(VIPLevelUpDialog, DialogBase);

void VIPLevelUpDialog::describe(Description<VIPLevelUpDialog>& type)
{
    type.method("closeClicked", &VIPLevelUpDialog::closeClicked);
}

void VIPLevelUpDialog::showDialog(int newLevel)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        TYPE_KEY, BACKGROUND_PATH, Dict::create(D::NEW_LEVEL, newLevel), false, false);
}

void VIPLevelUpDialog::init()
{
    // Read before it is written, so that isFirstTime still tells a first showing apart after the
    // flag is stored.
    isFirstTime = !CustomPlayerData::getBool(CustomPlayerData::SHOWN_VIP_WELCOME_DIALOG, false);
    if (isFirstTime)
        CustomPlayerData::setValue(CustomPlayerData::SHOWN_VIP_WELCOME_DIALOG, true);
    const int newLevel = dialogArgs->getWithDefault<int>(D::NEW_LEVEL, 0);
    level = VIPBenefitsPanel::findLevel(newLevel, "VIPLevelUpDialog");
    if (!level) {
        // Without the level there is no name, benefit or machine to announce.
        Dialog::close(this);
        return;
    }

    // Starts from 0 rather than at the new level, so a player who jumps from level 1 to 4 also
    // gets the machines of 2 and 3. Numbers without a row are skipped.
    for (int number = 0; number <= level->levelNumber; ++number) {
        if (const Shared<VIPLevel> opened = VIPLevel::find(number)) {
            for (const Ref<LobbyGame>& game : opened->games) {
                if (game)
                    game->setIsUnlocked();
            }
        }
    }
    if (const Shared<LobbyGame> early = LobbyGame::vipEarlyAccessGame)
        early->setIsUnlocked();
    // Comes after the unlocking so that an open VIP lobby redraws with the new state.
    if (GameState::isMainLobby() && VIPLobby::instance())
        VIPLobby::instance()->refreshUI();
    Audio::switchMusicKeyImmediate(MUSIC_KEY, MUSIC_FADEOUT);
}

// init does not call this, so each derived dialog decides when it counts as viewed. The name
// logged is that of the player's current level, not of the dialog's argument, and is empty if the
// ladder lacks it.
void VIPLevelUpDialog::countView()
{
    const Shared<VIPLevel> own = VIPLevel::find(SlotsPlayer::instance()->vipNewLevel);
    StatsManager::Instance()->LogCount(TRACK_COUNTER, "vip_level_up", "", own ? own->name : "", "", "view", 1);
}

void VIPLevelUpDialog::close()
{
    playMusicWhenClosing();
}

void VIPLevelUpDialog::playMusicWhenClosing()
{
    // Undoes the switch made in init: a running slot game gets its own music back, and otherwise
    // the lobby's resumes.
    if (const Held<SlotBaseGame> game = SlotBaseGame::instance())
        game->playBgMusic();
    else
        MainLobby::playLobbyMusic();
}

void VIPLevelUpDialog::closeClicked()
{
    Dialog::close(this);
}

} // namespace casino
