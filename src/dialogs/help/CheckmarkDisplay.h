#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace casino {

/// Shows one of two looks, for ticked and for not.
class CheckmarkDisplay : public Component {
public:
    static void describe(Description<CheckmarkDisplay>& type);

    void setChecked(bool isChecked);

    Ref<SceneObject> uncheckedUI;
    Ref<SceneObject> checkedUI;
};

} // namespace casino
