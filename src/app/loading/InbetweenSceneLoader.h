#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Frees memory between two scenes, so that the old one's assets can go before the new one's arrive.
class InbetweenSceneLoader : public RuxoCoroutineBehaviour {
public:
    /// Emptied when it is used.
    static inline std::string nextScene;

private:
    void onCreate() override;
    void onStart() override;
};

} // namespace casino
