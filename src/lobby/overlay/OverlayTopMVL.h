#pragma once

#include "core/Prelude.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/math/Vector.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace platform {
class ImageButton;
class RichText;
class Sprite;
class Texture;
class TextureWidget;
class TouchArea;
} // namespace platform

namespace casino {

class Dict;
class VIPNewIcon;

/// The top bar with a logo, an inbox, and one place that the offer, charms and VIP buttons share.
class OverlayTopMVL : public OverlayTop {
public:
    static void describe(Description<OverlayTopMVL>& type);

    static Ref<OverlayTopMVL> instance();
    void step() override;
    void adjustForResolution() override;

    void showLobbyButton() override;
    void hideLobbyButton() override;
    void setupSaleNotification() override { setBuyButtonText(); }

    void setVIPInfo() override;
    void setButtons(bool isEnabled) override;
    int updateInboxCount() override;
    void setRainyDayVisibility();
    void setButtonsVisibility();
    void createHyperEconomyIntro();

    /// In viewport coordinates. Charm effects fly towards it.
    Vec3 getInboxScreenPostion() const;
    void showGetCharmAnimation();
    void onSaleTextureLoaded(Shared<Texture> tex, Shared<Dict> data);
    void vipButtonClicked();

protected:
    void onStart() override;
    float scaleAdjust() const override;

private:
    void showCharmsOrVip(bool hasRoom);
    void setBuyButtonText();
    Routine setInBoxEffect(bool isRainyDayJarActive);
    Routine setRecoverButtons(bool isLiveSpecialOfferButton, bool isRainyDayJarActive);

    Ref<RichText> inboxCountTopSdfText;
    Ref<ImageButton> giftsButton;
    Ref<ImageButton> charmsButton;
    Ref<ImageButton> vipButton;
    Ref<VIPNewIcon> vipButtonIcon;
    /// A second place to tap for the buy button.
    Ref<TouchArea> buyCreditsAltButtonCollider;
    Ref<ImageButton> rainyDayButton;
    Ref<ImageButton> specialOfferUIButton;
    Ref<SceneObject> logoButton;
    Ref<TextureWidget> saleNotificationTexture;
    Ref<Sprite> saleNotificationSprite;
    /// Filled by whoever offers the sale; the bar only carries it.
    Ref<RichText> saleNotificationMultiplierSdfText;
    Ref<RichText> buyCreditsButtonLabel;
    /// Gives way to the rainy-day jar while its offer runs.
    Ref<SceneObject> inboxButton;
    Ref<SceneObject> hyperEconomyIntroTemplate;
    /// The whole buy button, which pulses with the sale badge. Not every bar has one.
    Ref<SceneObject> buyButton;
    Ref<SceneObject> fadePanel;
    Ref<SceneObject> inboxEffect;
    Ref<Transform> ballSprite;
    Ref<RichText> ballcountOnOverlay;
    Ref<SceneObject> inboxBurst;
    Vec3 inboxViewposition{0.9f, 1, 0};
};

} // namespace casino
