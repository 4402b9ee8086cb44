/*
 * Holds a round's buttons as parallel lists in which one index stands for the same button
 * throughout. `add` appends one entry to each per-button list, and `buttonAt` gathers the entries
 * at an index back into a single object. Text and graying calls walk a small table that ties each
 * label flag to its label list and its outline list. Reads go through a lookup that gives an empty
 * value when a list is too short, so a part that a round doesn't use can be left out.
 */
#include "bonus/picking/PickGameButtonDataList.h"

#include "bonus/picking/PickGameButton.h"
#include "media/text/LabelWrapperComponent.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace casino {

namespace {

using Table = PickGameButtonDataList;

// Ties one flag to the two lists it governs. The lists are pointers to members, so the same row
// serves any table object through `this->*`.
struct LabelKind {
    Table::Flags flag;
    Table::Labels Table::* labels;
    Table::Labels Table::* outlines;
};

// `setText` and `grayOutText` both loop over these rows, so a new kind of label needs a row here
// to be reached by either. Each row's flag is a single bit, which lets `selects` test it apart
// from the others.
constexpr LabelKind labelKinds[] = {
    {Table::Flags::Number, &Table::revealNumberList, &Table::revealNumberOutlineList},
    {Table::Flags::GrayNumber, &Table::revealGrayNumberList, &Table::revealGrayNumberOutlineList},
    {Table::Flags::Multiplier, &Table::multiplierLabelList, &Table::multiplierOutlineLabelList},
    {Table::Flags::Extra, &Table::extraLabelList, &Table::extraOutlineLabelList},
};

// Gives a default value for an index outside the list: a null reference, an empty string or an
// empty list, depending on the type. This is what allows lists shorter than `buttonList`.
template <typename T>
T entryOf(const List<T>& list, int index)
{
    return list.hasIndex(index) ? list[index] : T();
}

} // namespace

// Nearly all of these lists hold one entry for each button, matched by position. The two gray
// styles are the exception, as the whole round shares them.
void PickGameButtonDataList::describe(Description<PickGameButtonDataList>& type)
{
    type.field("goList", &PickGameButtonDataList::goList)
        .field("buttonList", &PickGameButtonDataList::buttonList)
        .field("animatorList", &PickGameButtonDataList::animatorList)
        .field("animationList", &PickGameButtonDataList::animationList)
        .field("revealNumberList", &PickGameButtonDataList::revealNumberList)
        .field("revealNumberWrapperList", &PickGameButtonDataList::revealNumberWrapperList)
        .field("revealNumberOutlineList", &PickGameButtonDataList::revealNumberOutlineList)
        .field("revealGrayNumberList", &PickGameButtonDataList::revealGrayNumberList)
        .field("revealGrayNumberOutlineList", &PickGameButtonDataList::revealGrayNumberOutlineList)
        .field("revealGrayNumberWrapperList", &PickGameButtonDataList::revealGrayNumberWrapperList)
        .field("multiplierLabelList", &PickGameButtonDataList::multiplierLabelList)
        .field("multiplierOutlineLabelList", &PickGameButtonDataList::multiplierOutlineLabelList)
        .field("extraLabelList", &PickGameButtonDataList::extraLabelList)
        .field("extraOutlineLabelList", &PickGameButtonDataList::extraOutlineLabelList)
        .field("extraGoList", &PickGameButtonDataList::extraGoList)
        .field("imageRevealList", &PickGameButtonDataList::imageRevealList)
        .field("multipleImageReveals", &PickGameButtonDataList::multipleImageReveals)
        .field("materialList", &PickGameButtonDataList::materialList)
        .field("pickMeSoundNameList", &PickGameButtonDataList::pickMeSoundNameList)
        .field("grayedOutStyle", &PickGameButtonDataList::grayedOutStyle)
        .field("grayedOutlineStyle", &PickGameButtonDataList::grayedOutlineStyle)
        .field("glowList", &PickGameButtonDataList::glowList)
        .field("glowShadowList", &PickGameButtonDataList::glowShadowList);
}

// Pushes to every per-button list even when the part is null, because skipping one would shift the
// later buttons' parts to the wrong index. The lists should be equally long beforehand: with three
// buttons and no animators, the new button would be at 3 but its animator at 0.
void PickGameButtonDataList::add(const Ref<SceneObject>& go, const PickGameButton& parts)
{
    goList.push_back(go);
    buttonList.push_back(parts.button);
    animatorList.push_back(parts.animator);
    // The clip player is looked up on the button's own scene object. Parts that belong to no
    // object get a null entry, which keeps the lists aligned.
    animationList.push_back(parts.sceneObject() ? parts.component<ClipPlayer>() : nullptr);
    revealNumberList.push_back(parts.revealNumberLabel);
    revealNumberWrapperList.push_back(parts.revealNumberWrapper);
    revealNumberOutlineList.push_back(parts.revealNumberOutlineLabel);
    revealGrayNumberList.push_back(parts.revealGrayNumberLabel);
    revealGrayNumberOutlineList.push_back(parts.revealGrayNumberOutlineLabel);
    revealGrayNumberWrapperList.push_back(parts.revealGrayNumberWrapper);
    multiplierLabelList.push_back(parts.multiplierLabel);
    multiplierOutlineLabelList.push_back(parts.multiplierOutlineLabel);
    extraLabelList.push_back(parts.extraLabel);
    extraOutlineLabelList.push_back(parts.extraOutlineLabel);
    extraGoList.push_back(parts.extraGo);
    imageRevealList.push_back(parts.imageReveal);
    multipleImageReveals.push_back(parts.multipleImageReveals);
    materialList.push_back(parts.material);
    pickMeSoundNameList.push_back(parts.pickMeSoundName);
    glowList.push_back(parts.glowList);
    glowShadowList.push_back(parts.glowShadowList);
}

// `buttonList` alone decides whether the index is valid, and callers must be ready for null. All
// other parts may come back empty.
Shared<PickGameButtonData> PickGameButtonDataList::buttonAt(int index) const
{
    if (!buttonList.hasIndex(index))
        return nullptr;
    const auto data = makeShared<PickGameButtonData>();
    data->go = entryOf(goList, index);
    data->button = buttonList[index];
    data->animator = entryOf(animatorList, index);
    data->animation = entryOf(animationList, index);
    data->revealNumberLabel = entryOf(revealNumberList, index);
    data->revealNumberWrapper = entryOf(revealNumberWrapperList, index);
    data->revealNumberOutlineLabel = entryOf(revealNumberOutlineList, index);
    data->revealGrayNumberLabel = entryOf(revealGrayNumberList, index);
    data->revealGrayNumberOutlineLabel = entryOf(revealGrayNumberOutlineList, index);
    data->revealGrayNumberWrapper = entryOf(revealGrayNumberWrapperList, index);
    data->multiplierLabel = entryOf(multiplierLabelList, index);
    data->multiplierOutlineLabel = entryOf(multiplierOutlineLabelList, index);
    data->extraLabel = entryOf(extraLabelList, index);
    data->extraOutlineLabel = entryOf(extraOutlineLabelList, index);
    data->extraGo = entryOf(extraGoList, index);
    data->imageReveal = entryOf(imageRevealList, index);
    data->multipleImageReveals = entryOf(multipleImageReveals, index);
    data->material = entryOf(materialList, index);
    data->pickMeSoundName = entryOf(pickMeSoundNameList, index);
    data->glowList = entryOf(glowList, index);
    data->glowShadowList = entryOf(glowShadowList, index);
    return data;
}

// An index outside `labels` yields a null label, which the button's helper ignores.
void PickGameButtonDataList::setLabelText(const Labels& labels, int index, const std::string& txt)
{
    PickGameButtonData::setLabelText(entryOf(labels, index), txt);
}

// `Number | Multiplier` is 5: the rows with flags 1 and 4 add no new bit to it and are written,
// while 2 and 8 would make 7 and 13 and are skipped.
void PickGameButtonDataList::setText(const std::string& txt, int index, Flags flags) const
{
    for (const LabelKind& kind : labelKinds) {
        if (selects(flags, kind.flag)) {
            setLabelText(this->*kind.labels, index, txt);
            setLabelText(this->*kind.outlines, index, txt);
        }
    }
}

// Needs a style, a label at the index and a styler on that label's object; if one of them is
// absent, nothing changes.
void PickGameButtonDataList::grayOutLabel(const Labels& labels, int index, const Ref<UILabelStyle>& style)
{
    const Ref<Label> label = entryOf(labels, index);
    if (!style || !label)
        return;
    if (const Ref<UILabelStyler> styler = label->component<UILabelStyler>())
        styler->updateStyle(style);
}

// Labels and outlines take different styles, so a round that sets only one of the two grays only
// that half.
void PickGameButtonDataList::grayOutText(int index, Flags flags) const
{
    for (const LabelKind& kind : labelKinds) {
        if (selects(flags, kind.flag)) {
            grayOutLabel(this->*kind.labels, index, grayedOutStyle);
            grayOutLabel(this->*kind.outlines, index, grayedOutlineStyle);
        }
    }
}

// Can be const because the sprite changes and the table doesn't. The colour replaces the sprite's
// present one, which isn't kept here for a later return.
void PickGameButtonDataList::grayOutImage(int index, Color color) const
{
    if (const Ref<Sprite> image = entryOf(imageRevealList, index))
        image->setColor(color);
}

} // namespace casino
