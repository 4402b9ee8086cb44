#pragma once

#include "features/promotions/carousel/CarouselPanelBase.h"
#include "platform/math/Vector.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class GameTimer;
class JSON;

/// A slide drawn wholly from the design in the carousel file: labels and images, each placed, sized and styled by
/// its own record, live values such as a countdown in localised frames, and a background for the sales. It takes
/// its slide away when the slide's countdown ends or the slide stops applying.
class CarouselPanelCustom : public CarouselPanelBase {
public:
    static constexpr const char* SPECIAL_CAROUSEL_IMAGE_URL = "{0}/CarouselBG.jpg";
    static constexpr const char* NORMAL_CAROUSEL_IMAGE_URL = "lobby_carousel/{0}";
    static constexpr const char* DEFAULT_FONT_NAME = "OpenSans-Bold SDF";
    static constexpr const char* FACE_TEXTURE_FOLDER = "SdfText Textures/";

    /// What a countdown label frames its time with.
    struct TimerLabel {
        std::string localizationKey;
        bool isAllCaps = false;
    };

    static void describe(Description<CarouselPanelCustom>& type);

    void init() override;

    void createLabel(int i);
    void createBackgroundImage();
    void createImageFromData(int i);
    void createImage(const std::string& url, Vec3 size, Vec3 position, float rotation);
    void setLabelValue(
        const Ref<RichText>& label, const std::string& locKey, const std::string& dataType, bool isAllCaps);
    void updateTimerLabelText();
    std::string getData(const std::string& dataType) const;
    void deactivate();

    static void applyLabelDesignData(const Ref<RichText>& label, const Shared<JSON>& json);
    static void setLabelPivot(const Ref<RichText>& label, const Shared<JSON>& json);
    static Ref<Transform> applyLabelSize(const Ref<RichText>& label, float scaleX, float scaleY);
    static Shared<Texture> getFontFaceTexture(const std::string& name);
    static void setExtraPadding(const Ref<RichText>& label);
    static void enforceAlignment(const Ref<RichText>& label);
    static void applyImageDesignData(const Ref<Transform>& imageTransform, const Shared<JSON>& json);

    Ref<SceneObject> elementsParent;
    Ref<SceneObject> imageTemplate;
    Ref<SceneObject> labelTemplate;
    Shared<GameTimer> timer;
    Shared<GameTimer> textUpdateTimer;
    bool didDeactivate = false;
    List<std::pair<Ref<RichText>, TimerLabel>> timerLabels;

protected:
    void update() override;
};

} // namespace casino
