/*
 * Runs the message about jackpots that unlock machines, from opening it to starting a fitting
 * machine. showDialog puts the message key into the arguments, and init passes those same
 * arguments on to mark the message as seen. The play button picks at random among the machines
 * that qualify and then closes the dialog, while the close button and the Android back button
 * share a handler that only closes it.
 */
#include "features/levelup/JackpotUnlockGameMotd.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "platform/engine/Random.h"
#include "platform/templates/Description.h"
#include "platform/widgets/TextureWidget.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/display/ProgressiveJackpot.h"

namespace casino {

REGISTER_COMPONENT(JackpotUnlockGameMotd, DialogBase);

void JackpotUnlockGameMotd::describe(Description<JackpotUnlockGameMotd>& type)
{
    type.field("backgroundTexture", &JackpotUnlockGameMotd::backgroundTexture)
        .method("playNowClicked", &JackpotUnlockGameMotd::playNowClicked)
        .method("clickClose", &JackpotUnlockGameMotd::clickClose);
}

void JackpotUnlockGameMotd::showDialog(const std::string& motdKey)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE, List<std::string>{BACKGROUND_TEXTURE_FILEPATH},
        Dict::create(D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::MOTD_KEY, motdKey), true, false);
}

void JackpotUnlockGameMotd::init()
{
    downloadedTextureToUITexture(backgroundTexture, 0);
    MOTDFramework::markMotdSeen(dialogArgs);
}

void JackpotUnlockGameMotd::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &JackpotUnlockGameMotd::clickClose});
}

void JackpotUnlockGameMotd::playNowClicked()
{
    // Outside the experiment the play button just closes the dialog.
    if (ExperimentWrapper::JackpotUnlockGame::isInExperiment()) {
        List<Shared<LobbyGame>> candidates;
        for (const Shared<LobbyGame>& game : ProgressiveJackpot::allGames) {
            // Only the machine's first jackpot decides. The empty test has to come first, since
            // front() needs at least one element.
            const bool grantsUnlock =
                !game->progressiveJackpots.empty() && game->progressiveJackpots.front()->shouldGrantGameUnlock;
            if (grantsUnlock && !game->vipLevel && LobbyOption::activeGameOption(game))
                candidates.push_back(game);
        }
        // Having no candidate is logged, and the dialog still closes below.
        if (candidates.empty())
            logError("JackpotUnlockGameMotd -- game not found for random progressive jackpot");
        else
            DoSomething::now("game", candidates[Random::range(0, candidates.count())]->keyName);
    }
    Dialog::close(this);
}

void JackpotUnlockGameMotd::clickClose()
{
    Dialog::close(this);
}

} // namespace casino
