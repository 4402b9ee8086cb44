#include "features/dailybonus/CollectBonusDialogDefault.h"

#include "features/dailybonus/CollectBonusVersion.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "services/experiments/ExperimentWrapper.h"

namespace casino {

REGISTER_COMPONENT(CollectBonusDialogDefault, CollectBonusDialog);

void CollectBonusDialogDefault::describe(Description<CollectBonusDialogDefault>& type)
{
    type.field("versionData", &CollectBonusDialogDefault::versionData);
}

void CollectBonusDialogDefault::init()
{
    versionCheck(ExperimentWrapper::SuperStreak::isInExperiment());
    CollectBonusDialog::init();
    if (!downloadedTextureToRenderer(layout->backgroundRenderer, 0))
        layout->backgroundRenderer->sceneObject()->setActive(false);
}

void CollectBonusDialogDefault::versionCheck(bool isNewVersion)
{
    layout->sceneObject()->setActive(!isNewVersion);
    versionData->sceneObject()->setActive(isNewVersion);
    if (isNewVersion)
        layout = versionData;
}

} // namespace casino
