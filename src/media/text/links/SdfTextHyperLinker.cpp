/*
 * Makes the links of a rich text visible and tappable. Each update first checks whether the text
 * has changed and, if so, parseLinks rewrites it and rebuilds the actions. A tap is then matched
 * to a link by its index and goes to the handler, or else to runAction.
 */
#include "media/text/links/SdfTextHyperLinker.h"

#include "core/input/Input.h"
#include "media/text/links/LinkMarkup.h"
#include "platform/base/Strings.h"
#include "platform/render/Camera.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "ui/WidgetExt.h"
#include "ui/touch/TouchInput.h"

namespace casino {

REGISTER_COMPONENT(SdfTextHyperLinker, RuxoCoroutineBehaviour);

void SdfTextHyperLinker::describe(Description<SdfTextHyperLinker>& type)
{
    type.field("label", &SdfTextHyperLinker::label);
}

void SdfTextHyperLinker::parseLinks()
{
    lastText = replaceAll(label->text(), "<link action=", "<link=");
    // The rewritten text is kept, so that update does not take it for a new one and underline it
    // again.
    lastText = replaceAll(replaceAll(lastText, "<link", "<u><link"), "</link>", "</link></u>");
    label->setText(lastText);
    linkActions.clear();
    for (const LinkMarkup::Link& link : LinkMarkup::parse(lastText, "<link", "link=\"").links)
        linkActions.push_back(link.action);
}

void SdfTextHyperLinker::onStart()
{
    linkCamera = WidgetExt::getObjectCamera(label->sceneObject());
}

void SdfTextHyperLinker::update()
{
    if (lastText != label->text())
        parseLinks();
    if (!TouchInput::didTap)
        return;
    const int index = label->linkAt(Input::mousePosition().xy(), linkCamera);
    if (!linkActions.hasIndex(index) || linkActions[index].empty())
        return;
    if (linkHandler)
        linkHandler(linkActions[index]);
    else
        runAction(linkActions[index]);
}

} // namespace casino
