/*
 * Switches a label between two configured colours on enter and exit, whichever object is passed
 * in.
 */
#include "games/decorations/KaraokeWordHighlighter.h"

#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

namespace casino {

REGISTER_COMPONENT(KaraokeWordHighlighter, Component);

void KaraokeWordHighlighter::describe(Description<KaraokeWordHighlighter>& type)
{
    type.field("initialColor", &KaraokeWordHighlighter::initialColor)
        .field("highlightColor", &KaraokeWordHighlighter::highlightColor)
        .field("label", &KaraokeWordHighlighter::label);
}

void KaraokeWordHighlighter::onTriggerEnter(const Ref<SceneObject>&)
{
    if (label)
        label->setColor(highlightColor);
}

// The first to leave restores the word, even while another is still inside.
void KaraokeWordHighlighter::onTriggerExit(const Ref<SceneObject>&)
{
    // The colour comes from the field, not from what the label had before, so initialColor must
    // match the label's normal look.
    if (label)
        label->setColor(initialColor);
}

} // namespace casino
