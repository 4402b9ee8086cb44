#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class GoStamp;

/// A layout tool that works a set of stamps together: those listed, or else all below it.
class GoStamper : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<GoStamper>& type);

    void assignTemplate();
    void stampAllObjects();
    void deleteAllObjects();

protected:
    void onCreate() override { setEnabled(false); }

private:
    List<Ref<GoStamp>> stamps() const;

    Ref<SceneObject> stampTemplate;
    List<Ref<GoStamp>> goStamps;
};

} // namespace casino
