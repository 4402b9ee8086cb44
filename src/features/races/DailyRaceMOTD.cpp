/*
 * Shows the race's message over a downloaded background and counts down in its headline. The
 * message's key travels in the dialog's arguments from showDialog to init, where the message is
 * marked as seen. The countdown reads the timer that DailyRace sets from the server's answer, so
 * the dialog asks for nothing itself.
 */
#include "features/races/DailyRaceMOTD.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "features/races/DailyRace.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/TextureWidget.h"

namespace casino {

REGISTER_COMPONENT(DailyRaceMOTD, DialogBase);

void DailyRaceMOTD::describe(Description<DailyRaceMOTD>& type)
{
    type.field("background", &DailyRaceMOTD::background)
        .field("headline", &DailyRaceMOTD::headline)
        .method("closeClicked", &DailyRaceMOTD::closeClicked);
}

void DailyRaceMOTD::showDialog(const std::string& motdKey)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_KEY, BG_IMAGE_PATH,
        Dict::create(D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::MOTD_KEY, motdKey), true, false);
}

void DailyRaceMOTD::init()
{
    // Recorded on opening, so the message counts as shown however it is closed.
    platform::Settings::setInt(HAS_SHOWN_KEY, 1);
    // Index 0 is the one texture that showDialog asked for.
    downloadedTextureToUITexture(background, 0);
    Audio::play("minimenuopen0");
    MOTDFramework::markMotdSeen(dialogArgs);
}

void DailyRaceMOTD::update()
{
    // The race runs midnight to midnight, so the headline counts down what is left of it rather than the whole day.
    if (headline && DailyRace::raceTimer && !DailyRace::raceTimer->isExpired())
        headline->setText(
            Localize::textUpper("daily_race_motd_ends_in_{0}", DailyRace::raceTimer->timeRemainingFormatted()));
    // The back key takes the same way out as the close button.
    AndroidUtil::checkBackButton(GenericDelegate{this, &DailyRaceMOTD::closeClicked});
}

void DailyRaceMOTD::closeClicked()
{
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
