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

    // The engine has no physics, so no trigger calls these by itself: whatever a scene moves across the words calls
    // them as it enters and leaves one.
    void onTriggerEnter(const Ref<SceneObject>& other);
    void onTriggerExit(const Ref<SceneObject>& other);

    Color initialColor = Color::white();
    Color highlightColor = Color::white();
    Ref<Label> label;
};

} // namespace casino
