/*
 * Makes parts of a label clickable. setLabelText strips the link markup and remembers each link's
 * text and action; update then notices that the label's processed text has changed and rebuilds
 * the links line by line. Each link found gets an underline and a touch area, placed by measuring
 * the text before it. All of them hang from one parent object, so a rebuild can discard the old
 * set at once.
 */
#include "media/text/links/HyperLinker.h"

#include "media/text/links/HyperLinkData.h"
#include "media/text/links/LinkMarkup.h"
#include "platform/base/Regex.h"
#include "platform/base/Strings.h"
#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Pivot.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ClickMessage.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(HyperLinker, RuxoCoroutineBehaviour);

void HyperLinker::describe(Description<HyperLinker>& type)
{
    type.field("label", &HyperLinker::label)
        .field("functionTarget", &HyperLinker::functionTarget)
        .field("functionName", &HyperLinker::functionName)
        .field("underlineAtlas", &HyperLinker::underlineAtlas);
}

void HyperLinker::setLabelText(const std::string& text)
{
    const LinkMarkup parsed = LinkMarkup::parse(text, "<link ", "action=\"");
    linkInfos.clear();
    for (const auto& [linkText, action] : parsed.links) {
        // The first action wins where two links share a text. An empty text must stay out: it
        // would be found on every line, and tryWrapping subtracts one from the length.
        if (!linkText.empty() && !linkInfos.contains(linkText))
            linkInfos.set(linkText, action);
    }
    label->setText(parsed.plainText);
    // Forces a rebuild even if the visible text is the same, since the actions may differ.
    lastText.reset();
}

void HyperLinker::update()
{
    const std::string shown = label->processedText();
    // An unset lastText differs from every string, even an empty one.
    if (std::exchange(lastText, shown) != shown)
        createLinks();
}

void HyperLinker::createLinks()
{
    destroy(underlinesParent);
    // A sibling of the label rather than its child, so the label's scale doesn't stretch the
    // links.
    underlinesParent = addObject(sceneObject()->name() + " Links", transform()->parent());
    underlinesParent->transform()->setLocalPosition(transform()->localPosition());
    underlinesParent->addComponent<Panel>();

    lines = split(*lastText, '\n');
    labelSize = WidgetExt::getLabelPixelSize(label);
    for (int i = 0; i < lines.count(); ++i) {
        for (const auto& [linkText, action] : linkInfos)
            createLink(linkText, action, i);
    }
}

// Places the link at its first occurrence in line i. The result is true only if the line holds the
// whole text; a link that tryWrapping splits over two lines still gives false.
bool HyperLinker::createLink(const std::string& linkText, const std::string& action, int i)
{
    if (!lines.hasIndex(i))
        return false;
    const size_t start = lines[i].find(linkText);
    if (start == std::string::npos) {
        tryWrapping(linkText, action, i);
        return false;
    }

    const Vec2 pivot = fractionOf(label->pivot);
    const float row = static_cast<float>(i);
    const float rows = static_cast<float>(lines.count());
    const float ySpacing = labelSize.y / rows;
    const Vec3 corner{getTextWidth(lines[i].substr(0, start)) - pivot.x * getTextWidth(lines[i]),
        static_cast<float>(label->lineSpacing) * (1 - row / rows) - (row + 1) * ySpacing + (1 - pivot.y) * labelSize.y};
    const float linkWidth = getTextWidth(linkText);
    addUnderline(linkText, corner, linkWidth);
    addCollider(linkText, action, corner, {linkWidth, ySpacing, 1});
    return true;
}

void HyperLinker::tryWrapping(const std::string& linkText, const std::string& action, int i)
{
    if (!lines.hasIndex(i + 1))
        return;
    // Tries each space or hyphen from the last to the first, keeping at least one character on
    // both sides. "Terms of Use" is tried as "Terms of" and "Use", then as "Terms" and "of Use". A
    // space at the break is dropped, while a hyphen stays with the head.
    for (size_t at = linkText.size() - 1; at-- > 1;) {
        if (linkText[at] != ' ' && linkText[at] != '-')
            continue;
        const std::string head = linkText.substr(0, linkText[at] == ' ' ? at : at + 1);
        const std::string tail = linkText.substr(at + 1);
        // The tail must fit whole on the next line, so a link over three lines gets no match.
        if (lines[i].ends_with(head) && lines[i + 1].starts_with(tail) && createLink(head, action, i))
            createLink(tail, action, i + 1);
    }
}

void HyperLinker::addUnderline(const std::string& linkText, Vec3 corner, float width)
{
    constexpr float thicknessInFontSizes = 4.0f / 66;
    const Ref<Sprite> underline =
        addObject("Underline: " + linkText, underlinesParent->transform())->addComponent<Sprite>();
    underline->atlas = underlineAtlas;
    underline->setSpriteName("White");
    underline->setColor(label->color());
    underline->pivot = Pivot::Left;
    underline->depth = label->depth;
    // The label's vertical scale serves as its font size, so a scale of 66 gives a thickness of 4.
    underline->setSize({width, transform()->localScale().y * thicknessInFontSizes});
    underline->transform()->setLocalPosition(corner);
}

void HyperLinker::addCollider(const std::string& linkText, const std::string& action, Vec3 corner, Vec3 size)
{
    const Ref<SceneObject> object = addObject("Collider: " + linkText, underlinesParent->transform());
    object->transform()->setLocalPosition(corner);
    object->transform()->setLocalScale(size);
    // The object's scale supplies the size, and this centre moves the area half its width right
    // and half its height up from the corner.
    object->addComponent<TouchArea>()->center = {0.5f, 0.5f, 0};
    // Code that receives the click must expect the action in lower case.
    object->addComponent<HyperLinkData>()->action = toLower(action);
    const Ref<ClickMessage> click = object->addComponent<ClickMessage>();
    click->target = functionTarget;
    click->functionName = functionName;
}

// Measures with a temporary label of the same font and scale, because widths depend on both. It is
// destroyed at once, as each link needs several measurements.
float HyperLinker::getTextWidth(const std::string& text)
{
    if (text.empty())
        return 0;
    const Ref<Label> ruler = addObject("Ruler", transform()->parent())->addComponent<Label>();
    ruler->transform()->setLocalScale(transform()->localScale());
    ruler->setFont(label->font());
    ruler->setText(text);
    const float width = WidgetExt::getLabelPixelSize(ruler).x;
    destroyNow(ruler->sceneObject());
    return width;
}

Ref<SceneObject> HyperLinker::addObject(const std::string& name, const Ref<Transform>& parent)
{
    const Ref<SceneObject> object = SceneObject::create(name, parent);
    object->setLayer(sceneObject()->layer());
    return object;
}

} // namespace casino
