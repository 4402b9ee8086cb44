#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Begins a session: registers the start-up managers and sets them going. A game reset makes a new one.
class CasinoStartup : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<CasinoStartup>& type);

    /// On a development host, setting this fetches the order in which the managers have started.
    bool updateDependencyList = false;
    List<std::string> dependencyOrder;

private:
    void onCreate() override;
    void onStart() override;
    void update() override;

    Ref<SceneObject> persistentObjects;
};

} // namespace casino
