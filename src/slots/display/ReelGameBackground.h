#pragma once

#include "core/Prelude.h"
#include "core/data/SkuId.h"
#include "core/scene/Layers.h"
#include "platform/base/EnumNames.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/tween/Ease.h"
#include "slots/display/BackgroundSizeData.h"

namespace platform {
class Camera;
} // namespace platform

namespace casino {

class ReelGame;
class ReelGameWings;

/// Sizes and places a machine's frame and side wings for the edition's layout and the kind of game shown.
///
/// Under an orthographic camera the sizes come from the edition's table; under any other they are fixed.
class ReelGameBackground : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ReelGameBackground>& type);

    enum class GameSizeOverrideEnum { Default, Basegame, Freespins, Fullscreen };
    enum class WingTypeOverrideEnum { Default, Basegame, Freespins, Fullscreen };
    using SizeData = BackgroundSizeData::SizeData;

    bool isNewCentering() const;
    bool isUsingOrthoCameras() const;
    bool shouldAccountForSpecialOverlay() const;
    Shared<BackgroundSizeData> getBackgroundSizeDataForSku(SkuId sku) const;

    /// How much closer together the symbols stand than the art was made for.
    float getVerticalSpacingModifier() const;
    void updateGameSize(GameSizeOverrideEnum size);
    void setWingsTo(WingTypeOverrideEnum type, Layers::LayerID layer);

    /// Leaves wingType as it is, so that a transition can go back to it.
    Routine tweenWingsTo(WingTypeOverrideEnum type, float duration, Ease easeType);
    void forceShowFreeSpinWings(int wingVariant = 1);
    void setWingLayer(Layers::LayerID layer);
    static void enforceDefaultTransform(const Ref<Transform>& part);

    /// The art behind everything, which must not be a child of this object.
    Ref<Transform> gameBackground;
    Ref<Transform> background;
    Ref<Transform> mask;
    bool isFreeSpins = false;

    /// Empty when the wings are part of the background's art.
    Ref<SceneObject> wingsTemplate;
    Ref<ReelGameWings> wings;
    int wingRenderQueueAdjust = 0;
    float wingsZOffset = 0;
    Layers::LayerID layerID = Layers::ID_SLOT_FRAME;

    SkuId skuOfOriginalArt = SkuId::MVL;
    SkuId currentSkuOverride = SkuId::UNKNOWN;
    GameSizeOverrideEnum gameSize = GameSizeOverrideEnum::Default;
    WingTypeOverrideEnum wingType = WingTypeOverrideEnum::Default;
    Ref<Camera> backgroundCamera;

    /// The reel area follows neither the edition nor the jackpot panel.
    bool hasStaticReelArea = false;

    // The sizes last applied.
    float gameScaleX = 0;
    float gameScaleY = 0;
    float gamePosY = 0;
    float wingScaleX = 0;
    float wingScaleY = 0;
    float wingPosX = 0;
    float wingPosY = 0;

    /// Asks for the layout to be done in the next frame.
    bool keepUpdating = true;

protected:
    void onCreate() override;
    void update() override;

private:
    static void setBackgroundSizeData();
    void attachToGame();
    void createWings();
    void fitGameBackground();

    template <typename Size>
    Size resolved(Size size) const
    {
        return size != Size::Default ? size : isFreeSpins ? Size::Freespins : Size::Basegame;
    }
    template <typename Size>
    BackgroundSizeData::GameType gameTypeOf(Size size) const
    {
        return static_cast<BackgroundSizeData::GameType>(resolved(size));
    }

    float BASE_POS_Y() const;
    float FS_POS_Y() const;
    float depth() const;
    std::optional<SizeData> tableGameSize() const;
    std::optional<SizeData> tableWingSize(WingTypeOverrideEnum type) const;
    std::optional<SizeData> fixedGameSize() const;
    std::optional<SizeData> fixedWingSize(WingTypeOverrideEnum type) const;
    std::optional<SizeData> fixedWingTweenTarget(WingTypeOverrideEnum type) const;

    Ref<ReelGame> parentGame;
};
ENUM_NAMES(ReelGameBackground::GameSizeOverrideEnum, Default, Basegame, Freespins, Fullscreen);
ENUM_NAMES(ReelGameBackground::WingTypeOverrideEnum, Default, Basegame, Freespins, Fullscreen);

} // namespace casino
