#pragma once

#include "core/Prelude.h"
#include "core/math/Vector2int.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/text/RichText.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// Keeps its object at a corner or an edge of a sibling's text.
class AnchorToSdfText : public Component {
public:
    static void describe(Description<AnchorToSdfText>& type);

    Ref<RichText> targetLabel;
    TextAnchor position = TextAnchor::Middle;
    Vector2int pixelOffset;

protected:
    void onCreate() override { refresh(); }
    void update() override;

private:
    /// All that the place depends on.
    struct Inputs {
        bool operator==(const Inputs&) const = default;

        Ref<RichText> target;
        TextAnchor position = TextAnchor::Middle;
        Vector2int pixelOffset;
        Vec2 targetPosition;
        std::string text;
        TextAnchor containerAnchor = TextAnchor::Middle;
    };

    Inputs currentInputs() const;
    void refresh();

    Inputs lastInputs;
};

} // namespace casino
