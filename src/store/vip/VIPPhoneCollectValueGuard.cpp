/*
 * Watches a text field's selection and turns the listed touch areas off while it is being edited.
 * When the field is left, a coroutine hands its text to the dialog, if there is one, and turns the
 * areas back on, after a short wait on an iPhone. wasSelected carries the last state from one
 * update to the next, so only a change starts anything.
 */
#include "store/vip/VIPPhoneCollectValueGuard.h"

#include "platform/device/Device.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/widgets/controls/TextInput.h"
#include "store/vip/VIPPhoneCollectDialog.h"

namespace casino {

REGISTER_COMPONENT(VIPPhoneCollectValueGuard, RuxoCoroutineBehaviour);

void VIPPhoneCollectValueGuard::describe(Description<VIPPhoneCollectValueGuard>& type)
{
    type.field("inputfieldColliders", &VIPPhoneCollectValueGuard::inputfieldColliders);
}

void VIPPhoneCollectValueGuard::update()
{
    if (!input)
        input = sceneObject()->component<TextInput>();
    const bool isSelected = input && input->isSelected();
    if (isSelected == wasSelected)
        return;
    wasSelected = isSelected;
    if (isSelected) {
        for (const Ref<TouchArea>& area : inputfieldColliders) {
            if (area && area->isEnabled())
                area->setEnabled(false);
        }
    } else {
        StartCoroutine(releaseFields());
    }
}

Routine VIPPhoneCollectValueGuard::releaseFields()
{
    // The dialog is held for this call alone, not across the wait below.
    if (const Held<VIPPhoneCollectDialog> form = VIPPhoneCollectDialog::instance())
        form->OnSubmit(input ? input->text() : std::string());
    if (Device::facts().platformName == "iPhone")
        co_yield WaitSeconds{IPHONE_RELEASE_DELAY};
    for (const Ref<TouchArea>& area : inputfieldColliders) {
        if (area)
            area->setEnabled(true);
    }
}

} // namespace casino
