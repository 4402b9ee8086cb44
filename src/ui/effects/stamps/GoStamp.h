#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// A layout tool: a placeholder that puts a copy of a template under itself when asked.
class GoStamp : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<GoStamp>& type);

    void assignTemplate(Ref<SceneObject> original) { stampTemplate = original; }

    virtual void stampObject();

    void deleteObject() { destroyNow(go); }

protected:
    void onCreate() override { setEnabled(false); }

private:
    Ref<SceneObject> stampTemplate;
    Ref<SceneObject> go;
};

} // namespace casino
