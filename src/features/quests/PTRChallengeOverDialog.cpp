#include "features/quests/PTRChallengeOverDialog.h"

#include "core/data/CustomPlayerData.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/quests/PTRWheelDialog.h"
#include "features/quests/PathToRiches.h"
#include "media/audio/Audio.h"
#include "media/edition/SkuResources.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

REGISTER_COMPONENT(PTRChallengeOverDialog, DialogBase);

void PTRChallengeOverDialog::describe(Description<PTRChallengeOverDialog>& type)
{
    type.field("buttonText", &PTRChallengeOverDialog::buttonText)
        .field("spinEarnedObject", &PTRChallengeOverDialog::spinEarnedObject)
        .field("spinNotEarnedObejct", &PTRChallengeOverDialog::spinNotEarnedObejct)
        .field("themeLogo", &PTRChallengeOverDialog::themeLogo)
        .method("onClickClose", &PTRChallengeOverDialog::onClickClose);
}

void PTRChallengeOverDialog::showDialog()
{
    ToDoList::addDialog(DIALOG_TYPE);
}

void PTRChallengeOverDialog::init()
{
    const std::string theme = PathToRiches::getTheme();
    const std::string logoPath = formatText("Features/Boulevard To Riches/{0}/Materials/Logo {0}", theme);
    if (const Shared<Material> logo = SkuResources::loadSkuSpecificResourceMaterial(logoPath)) {
        themeLogo->setMaterials({logo});
    } else {
        logError(formatText("Couldn't find logo material: {0}", logoPath));
        themeLogo->sceneObject()->setActive(false);
    }
    summarySound += theme;
    Audio::play(summarySound);

    isSpinAvailable = !CustomPlayerData::getBool(CustomPlayerData::PATH_TO_RICHES_SEEN_FINAL_WHEEL)
        && PathToRiches::currentQuestNodeIndex > 0;
    spinEarnedObject->setActive(isSpinAvailable);
    spinNotEarnedObejct->setActive(!isSpinAvailable);
    buttonText->setText(Localize::text(isSpinAvailable ? "spin_the_wheel" : "OK"));

    eventStatus = isSpinAvailable ? "event_end_spin" : "event_end_miss";
    StatsManager::Instance()->LogCount("dialog", "path_to_riches", eventStatus, "", "view", "", 1);
    CustomPlayerData::setValue(CustomPlayerData::PATH_TO_RICHES_SEEN_CHALLENGE_OVER_DIALOG, true);
    PathToRiches::UpdateToasterIconVisibility();
}

void PTRChallengeOverDialog::onClickClose()
{
    Dialog::close();
    if (!isSpinAvailable) {
        StatsManager::Instance()->LogCount("dialog", "path_to_riches", eventStatus, "ok", "click", "", 1);
        return;
    }
    StatsManager::Instance()->LogCount("dialog", "path_to_riches", eventStatus, "spin_the_wheel", "click", "", 1);
    PathToRiches::getPTRSpinResult();
    PTRWheelDialog::showDialog(true);
}

void PTRChallengeOverDialog::close()
{
    StatsManager::Instance()->LogCount("dialog", "path_to_riches", eventStatus, "close", "click", "", 1);
}

} // namespace casino
