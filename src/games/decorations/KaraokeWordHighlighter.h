#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

/// Lights a word of a karaoke line while something passes through its trigger.
class KaraokeWordHighlighter : public Component {
public:
    static void describe(Description<KaraokeWordHighlighter>& type);

    // TODO(feature): the engine raises no trigger events, having no physics; KaraokeWordHighlighter's two reactions
    // are called directly until something in a scene enters and leaves a word.
    void onTriggerEnter(const Ref<SceneObject>& other);
    void onTriggerExit(const Ref<SceneObject>& other);

    Color initialColor = Color::white();
    Color highlightColor = Color::white();
    Ref<Label> label;
};

} // namespace casino
