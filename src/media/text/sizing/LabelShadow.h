#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Label;
class RichText;
class Widget;
} // namespace platform

namespace casino {

/// Keeps the sprite or texture on its object the size of a text, plus a margin.
class LabelShadow : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<LabelShadow>& type);

    /// The label wins when both are set.
    Ref<Label> label;
    Ref<RichText> sdfText;
    Vec2 padding{130, 68};

protected:
    void onCreate() override;
    void update() override;

private:
    Ref<Widget> shadow;
    std::string lastText;
    Vec2 lastPadding;
};

} // namespace casino
