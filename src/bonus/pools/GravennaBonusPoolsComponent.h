#pragma once

#include "bonus/pools/BaseBonusPoolsComponent.h"

namespace platform {
class Renderer;
class Sprite;
class TextureWidget;
} // namespace platform

namespace casino {

/// The bonus pool pick of caskets: a lid swings open on a ghost with its multiplier, or on the wild with the symbol
/// that it stands for; the caskets not picked lose their colour.
class GravennaBonusPoolsComponent : public BaseBonusPoolsComponent {
public:
    static void describe(Description<GravennaBonusPoolsComponent>& type);

    struct CasketElements {
        static void describe(Description<CasketElements>& type);

        Ref<SceneObject> button;
        Ref<SceneObject> casket;
        Ref<Renderer> renderer;
        Ref<SceneObject> casketHinge;
        Ref<SceneObject> ghost;
        Ref<Sprite> multiplier;
        Ref<Sprite> wild;
        Ref<TextureWidget> symbol;
        Ref<SceneObject> sizer;
    };

    List<CasketElements> caskets;

protected:
    void resetBonusButtonElements() override;
    void playBonusStartSounds() override;
    Routine revealButtonObject(int index, Shared<BonusPoolItem> poolItem, bool selected) override;
    void showMultiplier(int index, std::string spriteFormat, bool selected, int multiplier) override;
};

} // namespace casino
