/*
 * Fills one special symbol's entry with its name and description, or switches the entire entry off
 * when it has no symbol to show.
 */
#include "dialogs/paytables/PaytableSpecial.h"

#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/TextureWidget.h"
#include "slots/data/SymbolDisplayInfo.h"

namespace casino {

REGISTER_COMPONENT(PaytableSpecial, RuxoCoroutineBehaviour);

void PaytableSpecial::describe(Description<PaytableSpecial>& type)
{
    // init uses title and description without a null check, so a template must supply both.
    type.field("title", &PaytableSpecial::title)
        .field("description", &PaytableSpecial::description)
        .field("symbolSlot", &PaytableSpecial::symbolSlot);
}

void PaytableSpecial::init(const SymbolDisplayInfo& info)
{
    title->setText(info.name);
    description->setText(info.description);
}

void PaytableSpecial::hide()
{
    sceneObject()->setActive(false);
}

} // namespace casino
