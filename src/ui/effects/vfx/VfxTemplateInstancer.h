#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace casino {

/// Makes one copy of an effect when it is first enabled, and restarts that copy each later time.
class VfxTemplateInstancer : public Component {
public:
    static void describe(Description<VfxTemplateInstancer>& type);

protected:
    void onEnable() override;

private:
    Ref<SceneObject> effectTemplate;
    Ref<SceneObject> parent;
    Ref<SceneObject> instance;
};

} // namespace casino
