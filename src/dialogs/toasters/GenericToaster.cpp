/*
 * Fills in the label before handing over to Toaster::init, which starts the slide-in; a missing
 * label is logged and the toaster still appears, and a missing D::TITLE gives an empty text.
 */
#include "dialogs/toasters/GenericToaster.h"

#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(GenericToaster, Toaster);

void GenericToaster::describe(Description<GenericToaster>& type)
{
    type.field("textLabel", &GenericToaster::textLabel);
}

void GenericToaster::init(Shared<ProtoToaster> proto)
{
    if (textLabel)
        textLabel->setText(proto->args->getWithDefault(D::TITLE, ""));
    else
        logError("Attempting to set the label on a GenericToaster, but it is null. Template is incorrectly set up");
    Toaster::init(proto);
}

} // namespace casino
