#pragma once

#include "slots/modules/cells/ReplacementCellWildModule.h"

namespace casino {

class RandomSceneObjectCacher;

/// The bandstand's cell wilds: a note bomb drops onto each cell before its wild appears, and the reveal rings through
/// three numbered chimes in turn.
class Pellastra01ReplacementCellWildModule : public ReplacementCellWildModule {
public:
    static void describe(Description<Pellastra01ReplacementCellWildModule>& type);

    List<Ref<SceneObject>> WD1noteBombTemplates;
    List<Ref<SceneObject>> W2noteBombTemplates;
    float noteBombStartingY = 0;
    float noteBombTweenTime = 1;
    Ref<SceneObject> noteBombparentTransform;
    std::string WILD_REVEAL_KEY;
    int wildRevealNumber = 0;

    Ref<RandomSceneObjectCacher> WD1noteBombsCache;
    Ref<RandomSceneObjectCacher> W2noteBombsCache;

protected:
    void onCreate() override;
    Routine mutateOneSymbol(Shared<SlotSymbol> targetSymbol, Ref<SceneObject> effectTemplate, std::string symbolName,
        int reelIndex, int symbolIndex) override;
};

} // namespace casino
