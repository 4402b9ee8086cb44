#pragma once

#include "lobby/options/LobbyOptionButton.h"
#include "platform/math/Color.h"
#include "platform/render/Shader.h"

namespace platform {
class Material;
class Renderer;
class RichText;
class Texture;
} // namespace platform

namespace casino {

class LabelWrapperComponent;
class LobbyOption;

/// A tile with art, either flat or on the screen of a cabinet.
class LobbyOptionButtonActive : public LobbyOptionButton {
public:
    static void describe(Description<LobbyOptionButtonActive>& type);

    static constexpr Vec3 SNEAK_PREVIEW_LOC{245, -797, -250};

    static const Shader* optionShader();

    using LobbyOptionButton::setup;

    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;
    void setupLTL(Shared<LobbyOption> forOption) override;
    void refresh() override;
    void OnClick() override;
    virtual void OnPress();
    virtual void OnRelease();

    /// Shows the option's art, or the machine's name if there is none.
    void setImage();
    Shared<Material> screenMaterial();
    void enableSparkles(bool doEnable);
    void createNewGameEffect();
    void removeLTLProgressIcon();

    Ref<SceneObject> image;
    Ref<Renderer> cabinetScreenRenderer;
    Ref<Renderer> cabinetGlowRenderer;
    Ref<LabelWrapperComponent> gameNameLabel;
    Ref<SceneObject> frameSparkleTemplate;
    Ref<SceneObject> newGameEffectTemplate;
    Ref<SceneObject> dynamicTextParent;
    Ref<RichText> dynamicLabel;
    Color imageTint;
    Shared<Texture> screenTexture;

protected:
    void update() override;

    /// A likely-to-lapse event lets the player choose any machine, and then keeps the chosen one open.
    bool isOpenedByEvent() const;

    Ref<SceneObject> frameSparkle;
    Ref<SceneObject> sneakPreviewIcon;
    Ref<SceneObject> newGameEffect;
    Ref<Renderer> imageRenderer;

private:
    void tilePressed() { OnPress(); }
    void tileReleased() { OnRelease(); }

    void blankArt();
    void showArt(const Shared<Texture>& art);
    void createFrameSparkle();

    Shared<Material> _screenMaterial;
};

} // namespace casino
