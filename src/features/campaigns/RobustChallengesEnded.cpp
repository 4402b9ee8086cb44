/*
 * Shows the dialog for a lost robust campaign and reports that it has been seen. The server's data
 * goes into the dialog arguments in showDialog and is read back in init, which takes the event id
 * from it for the acknowledgement. Closing sends nothing more than a count.
 */
#include "features/campaigns/RobustChallengesEnded.h"

#include "app/native/AndroidUtil.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/RobustChallengesAction.h"
#include "media/audio/Audio.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

REGISTER_COMPONENT(RobustChallengesEnded, DialogBase);

void RobustChallengesEnded::describe(Description<RobustChallengesEnded>& type)
{
    type.field("backgroundRenderer", &RobustChallengesEnded::backgroundRenderer)
        .method("clickClose", &RobustChallengesEnded::clickClose);
}

void RobustChallengesEnded::showDialog(const Shared<JSON>& data)
{
    // The one picture requested here becomes texture 0, the index that init draws on the
    // background.
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_KEY, BACKGROUND_IMAGE_PATH, Dict::create(D::DATA, data), true, false);
}

// Without data in the arguments the dialog still appears, but no acknowledgement goes out, since
// there is no event id to name.
void RobustChallengesEnded::init()
{
    StatsManager::Instance()->LogCount("dialog", DIALOG_KEY, "", "", "ok", "view", 1);
    downloadedTextureToRenderer(backgroundRenderer, 0);
    // The loss is acknowledged as soon as the player is told, whether or not they close the dialog.
    if (const Shared<JSON> data = dialogArgs->valueOr(D::DATA).valueOr(Shared<JSON>()))
        RobustChallengesAction::sendLostSeenResponse(data->getString(RobustChallengesAction::EVENT_ID));
}

void RobustChallengesEnded::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &RobustChallengesEnded::clickClose});
}

void RobustChallengesEnded::clickClose()
{
    Audio::play("minimenuclose0");
    StatsManager::Instance()->LogCount("dialog", DIALOG_KEY, "", "", "ok", "close", 1);
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
