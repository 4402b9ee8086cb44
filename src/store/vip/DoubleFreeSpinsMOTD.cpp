/*
 * Announces double free spins for one game, with a shared base and two editions that differ in
 * artwork and tracking. The base wires the buttons, records which game was announced, and closes
 * the dialog or leads to the VIP room. Each edition's init runs the base first, then fills in its
 * own visuals, counts the view and marks the announcement seen. Their click handlers count first
 * and then hand over to the base.
 */
#include "store/vip/DoubleFreeSpinsMOTD.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/MOTDFramework.h"
#include "features/promotions/motd/MOTDKinds.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonActive.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "ui/buttons/ButtonHandler.h"

namespace casino {

REGISTER_COMPONENT(DoubleFreeSpinsMOTD, DialogBase);
REGISTER_COMPONENT(DoubleFreeSpinsMOTDMVL, DoubleFreeSpinsMOTD);
REGISTER_COMPONENT(DoubleFreeSpinsMOTDJXT, DoubleFreeSpinsMOTD);

void DoubleFreeSpinsMOTD::describe(Description<DoubleFreeSpinsMOTD>& type)
{
    type.field("closeButton", &DoubleFreeSpinsMOTD::closeButton).field("playButton", &DoubleFreeSpinsMOTD::playButton);
}

void DoubleFreeSpinsMOTD::showDialog(const std::string& gameKey, const std::string& motdKey)
{
    // Queued on the to-do list instead of being opened directly. The game key travels in the
    // arguments, where init picks it up.
    ToDoList::addDialog(DIALOG_KEY,
        Dict::create(D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::MOTD_KEY, motdKey, D::GAME_KEY, gameKey));
}

// Editions must call this before using gameKey, as it is set here.
void DoubleFreeSpinsMOTD::init()
{
    // Bound through the virtual members, so that each edition's own steps run.
    if (playButton)
        playButton->registerEventDelegate({this, &DoubleFreeSpinsMOTD::visitVIP});
    if (closeButton)
        closeButton->registerEventDelegate({this, &DoubleFreeSpinsMOTD::closeClicked});
    gameKey = dialogArgs->getWithDefault<std::string>(D::GAME_KEY, "");
    // Stores a hash of the game's key, not a plain "seen" flag, so an announcement for another
    // game can be told apart from this one.
    CustomPlayerData::setValue(LAST_SEEN_FIELD, MOTDDialogDataDoubleFreeSpins::keyHash(gameKey));
}

// Mirrors the registrations in init, with the same object and method pairs. A delegate left behind
// would let a button call into a destroyed dialog.
void DoubleFreeSpinsMOTD::onDestroy()
{
    if (playButton)
        playButton->unregisterEventDelegate({this, &DoubleFreeSpinsMOTD::visitVIP});
    if (closeButton)
        closeButton->unregisterEventDelegate({this, &DoubleFreeSpinsMOTD::closeClicked});
    DialogBase::onDestroy();
}

void DoubleFreeSpinsMOTD::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &DoubleFreeSpinsMOTD::backClicked});
}

void DoubleFreeSpinsMOTD::closeClicked(Shared<Dict>)
{
    Dialog::close(this);
}

void DoubleFreeSpinsMOTD::visitVIP(Shared<Dict>)
{
    DoSomething::now("vip_room");
    Dialog::close(this);
}

void DoubleFreeSpinsMOTDMVL::describe(Description<DoubleFreeSpinsMOTDMVL>& type)
{
    type.field("backgroundRenderer", &DoubleFreeSpinsMOTDMVL::backgroundRenderer);
}

void DoubleFreeSpinsMOTDMVL::init()
{
    DoubleFreeSpinsMOTD::init();
    // Index 0 is the first downloaded texture.
    downloadedTextureToRenderer(backgroundRenderer, 0);
    Audio::play("minimenuopen0");
    MOTDFramework::markMotdSeen(dialogArgs);
    StatsManager::Instance()->LogCount(TRACK_COUNTER, DIALOG_KEY, "", "", "", "view", 1);
}

void DoubleFreeSpinsMOTDMVL::closeClicked(Shared<Dict> args)
{
    // Counted before the base handler closes the dialog. The button's delegate arrives here
    // through the virtual call, so this runs without any wiring of its own.
    StatsManager::Instance()->LogCount(TRACK_COUNTER, DIALOG_KEY, "", "", "close", "click", 1);
    DoubleFreeSpinsMOTD::closeClicked(args);
}

void DoubleFreeSpinsMOTDMVL::visitVIP(Shared<Dict> args)
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, DIALOG_KEY, "", "", "visit_vip", "click", 1);
    DoubleFreeSpinsMOTD::visitVIP(args);
}

void DoubleFreeSpinsMOTDJXT::describe(Description<DoubleFreeSpinsMOTDJXT>& type)
{
    type.field("centerGameRenderer", &DoubleFreeSpinsMOTDJXT::centerGameRenderer)
        .field("description", &DoubleFreeSpinsMOTDJXT::description);
}

void DoubleFreeSpinsMOTDJXT::count(const char* family, const char* genus) const
{
    // Takes the game's key from the arguments, so each count carries the game it was announced
    // for, or an empty string if none was given.
    StatsManager::Instance()->LogCount(TRACK_COUNTER, "double_free_spins",
        dialogArgs->getWithDefault<std::string>(D::GAME_KEY, ""), "lobby", family, genus, 1);
}

// An unknown game hides both the cabinet and the description, but the dialog still opens, and the
// view is still counted and marked seen.
void DoubleFreeSpinsMOTDJXT::init()
{
    DoubleFreeSpinsMOTD::init();
    const Shared<LobbyGame> game = LobbyGame::find(gameKey);
    SafeSet::componentSceneObjectActive(centerGameRenderer, static_cast<bool>(game));
    SafeSet::componentSceneObjectActive(description, static_cast<bool>(game));
    if (game) {
        SafeSet::labelText(description, Localize::text("2x_free_spins_desc_motd_{0}", game->name));
        // Kept in a member, not a local, because the cabinet routine started below can go on
        // working after init has returned.
        option = LobbyOption::activeGameOption(game);
        if (centerGameRenderer)
            startRoutine(LobbyOption::setupStandaloneCabinet(centerGameRenderer, game, option));
    }
    count("", "view");
    MOTDFramework::markMotdSeen(dialogArgs);
}

void DoubleFreeSpinsMOTDJXT::closeClicked(Shared<Dict> args)
{
    count("close", "click");
    DoubleFreeSpinsMOTD::closeClicked(args);
}

// Counts the visit while the dialog is still open; the base then opens the VIP room and closes
// this dialog, in that order.
void DoubleFreeSpinsMOTDJXT::visitVIP(Shared<Dict> args)
{
    count("visit_vip", "click");
    DoubleFreeSpinsMOTD::visitVIP(args);
}

} // namespace casino
