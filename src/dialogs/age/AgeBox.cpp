/*
 * Draws one entry of the age list: init writes the age and clears the selection, after which
 * select switches the cross hairs and, when it selects, also scrolls the box to the middle.
 */
#include "dialogs/age/AgeBox.h"

#include "dialogs/age/AgeGateDialog.h"
#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/controls/ScrollCentering.h"

namespace casino {

REGISTER_COMPONENT(AgeBox, RuxoCoroutineBehaviour);

void AgeBox::describe(Description<AgeBox>& type)
{
    type.field("ageLabel", &AgeBox::ageLabel).field("crossHairs", &AgeBox::crossHairs);
}

void AgeBox::init(int initAge)
{
    setAge(initAge);
    select(false);
}

void AgeBox::setAge(int age)
{
    m_age = age;
    if (age == 0) {
        ageLabel->setText("");
        component<TouchArea>()->setEnabled(false);
    } else {
        // The top age also stands for everything above it, so 80 reads "80+" while 79 reads "79".
        ageLabel->setText(std::to_string(age) + (age == AgeGateDialog::MAX_AGE ? "+" : ""));
    }
}

void AgeBox::select(bool shouldSelect)
{
    crossHairs->setActive(shouldSelect);
    if (shouldSelect)
        center();
}

void AgeBox::center()
{
    // The first call adds the centering component, and later calls reuse it.
    if (centerComponent)
        centerComponent->recenter();
    else
        centerComponent = sceneObject()->addComponent<ScrollCentering>();
    centerComponent->setEnabled(false);
}

} // namespace casino
