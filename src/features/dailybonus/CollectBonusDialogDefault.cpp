/*
 * Chooses between the dialog's own layout and the super streak's, lets the base fill the choice,
 * and hides the background when its downloaded texture cannot be applied.
 */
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
    // Must come before the base init, because it may replace layout; the background lookup below
    // then reaches the chosen layout too.
    versionData->versionCheck(this, ExperimentWrapper::SuperStreak::isInExperiment());
    CollectBonusDialog::init();
    if (!downloadedTextureToRenderer(layout->backgroundRenderer, 0))
        layout->backgroundRenderer->sceneObject()->setActive(false);
}

} // namespace casino
