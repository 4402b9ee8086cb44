#pragma once

#include "bonus/pools/BaseBonusPoolsComponent.h"

namespace platform {
class Sprite;
class TextureWidget;
} // namespace platform

namespace casino {

/// The bonus pool pick of presents: each present opens on a reindeer with its multiplier, or on the wild with the
/// symbol that it stands for, and grows in with a bounce.
class LuckyElvesBonusPoolsComponent : public BaseBonusPoolsComponent {
public:
    static void describe(Description<LuckyElvesBonusPoolsComponent>& type);

    struct PresentElements {
        static void describe(Description<PresentElements>& type);

        Ref<SceneObject> button;
        Ref<SceneObject> staticPresent;
        Ref<SceneObject> revealPresent;
        Ref<SceneObject> reindeer;
        Ref<Sprite> multiplier;
        Ref<Sprite> wild;
        Ref<TextureWidget> symbol;
        Ref<SceneObject> sizer;
    };

    List<PresentElements> presents;

protected:
    void resetBonusButtonElements() override;
    void playBonusStartSounds() override;
    Routine revealButtonObject(int index, Shared<BonusPoolItem> poolItem, bool selected) override;
    void showMultiplier(int index, std::string spriteFormat, bool selected, int multiplier) override;
};

} // namespace casino
