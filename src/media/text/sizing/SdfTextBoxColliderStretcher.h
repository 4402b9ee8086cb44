#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class RichText;
class TouchArea;
} // namespace platform

namespace casino {

/// Keeps a touch area over the printed part of a rich text.
class SdfTextBoxColliderStretcher : public Component {
public:
    static void describe(Description<SdfTextBoxColliderStretcher>& type);

    Ref<RichText> label;
    Ref<TouchArea> collider;

protected:
    void update() override;
};

} // namespace casino
