#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

/// A row of a benefits table drawn with widget labels, which can grey out for a player who cannot have the benefit.
class VIPBenefitsRow : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<VIPBenefitsRow>& type);

    void greyOut();

    Ref<Label> titleLabel;
    List<Ref<Label>> labels;
    List<Ref<SceneObject>> checks;
    List<Ref<SceneObject>> plusses;
    /// The title shown instead to players who cannot have the benefit; empty keeps the title.
    std::string anonymousLocalizationKey;
};

} // namespace casino
