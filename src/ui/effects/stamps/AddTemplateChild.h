#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Puts a copy of a template under its object when that starts, and then removes itself.
class AddTemplateChild : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<AddTemplateChild>& type);

protected:
    void onStart() override;

private:
    Ref<SceneObject> childTemplate;
};

} // namespace casino
