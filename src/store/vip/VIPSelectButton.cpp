/*
 * Switches a tab between its two labels and lets it be clicked only while it is not selected.
 */
#include "store/vip/VIPSelectButton.h"

#include "core/scene/SafeSet.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/buttons/ImageButton.h"

namespace casino {

REGISTER_COMPONENT(VIPSelectButton, RuxoCoroutineBehaviour);

void VIPSelectButton::describe(Description<VIPSelectButton>& type)
{
    type.field("unselectedLabel", &VIPSelectButton::unselectedLabel)
        .field("selectedLabel", &VIPSelectButton::selectedLabel)
        .field("uiButton", &VIPSelectButton::uiButton)
        .method("Select", &VIPSelectButton::Select);
}

void VIPSelectButton::onStart()
{
    RuxoCoroutineBehaviour::onStart();
    // Overwrites whatever the field held before, so the button on this scene object wins.
    uiButton = sceneObject()->component<ImageButton>();
}

void VIPSelectButton::Select(bool value)
{
    SafeSet::componentSceneObjectActive(unselectedLabel, !value);
    SafeSet::componentSceneObjectActive(selectedLabel, value);
    // Select may run before onStart has looked the button up, and then only the labels may change.
    if (uiButton)
        uiButton->setClickable(!value);
}

} // namespace casino
