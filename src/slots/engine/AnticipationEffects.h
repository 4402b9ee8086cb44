#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"

namespace casino {

/// Shows a glow over each reel that may complete a bonus. It sits beside the reel game; a machine whose template has
/// none gets the plain glow.
class AnticipationEffects : public Component {
public:
    static constexpr const char* PLAIN_GLOW_PATH = "Templates/Slots/Reel Anticipation";

    /// The cells to cover, in the space of a reel root.
    struct Area {
        Ref<SceneObject> root;
        float centerY = 0;
        float width = 0;
        float height = 0;
    };

    static void describe(Description<AnticipationEffects>& type);

    /// The key is the reel's raw index + 1. A feature's effect is used if there is one of that name.
    void show(int reelKey, int layer, int reelIndex, const std::string& featureName, const Area& area);
    void hide(int reelKey);
    void hideAll();
    Ref<SceneObject> featureObject() const;

    // A machine's own templates keep their size, and are centred on what they cover.
    Ref<SceneObject> standardTemplate;
    List<Ref<SceneObject>> reelTemplates;
    OrderedMap<std::string, Ref<SceneObject>> featureTemplates;

private:
    struct Effect {
        Ref<SceneObject> original;
        Ref<SceneObject> object;
        int reelKey = 0;
        int layer = 0;
        bool isFeature = false;
    };

    Ref<SceneObject> ownTemplateFor(int reelIndex) const;
    Effect& effectOf(const Ref<SceneObject>& original, int layer);

    List<Effect> effects;
};

} // namespace casino
