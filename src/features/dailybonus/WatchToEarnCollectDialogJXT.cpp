/*
 * Adapts the collect dialog to a layout where a header and the offer of another video take turns.
 * The base init runs first and fills the amount, then this class chooses which of the two is
 * visible and moves the amount if needed.
 */
#include "features/dailybonus/WatchToEarnCollectDialogJXT.h"

#include "core/scene/SafeSet.h"
#include "media/audio/Audio.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/rewards/WatchToEarn.h"

namespace casino {

REGISTER_COMPONENT(WatchToEarnCollectDialogJXT, WatchToEarnCollectDialog);

void WatchToEarnCollectDialogJXT::describe(Description<WatchToEarnCollectDialogJXT>& type)
{
    type.field("watchMoreVideoLabel", &WatchToEarnCollectDialogJXT::watchMoreVideoLabel)
        .field("headerTitle", &WatchToEarnCollectDialogJXT::headerTitle)
        .field("backgroundRenderer", &WatchToEarnCollectDialogJXT::backgroundRenderer);
}

void WatchToEarnCollectDialogJXT::init()
{
    WatchToEarnCollectDialog::init();
    Audio::play("W2ECoinBoosterDialog");
    // Index 0 is the single picture, ART, that the base showDialog requests.
    if (backgroundRenderer)
        downloadedTextureToRenderer(backgroundRenderer, 0);
    const bool isUsable = WatchToEarn::isEnabled();
    SafeSet::sceneObjectActive(watchMoreVideoLabel, isUsable);
    SafeSet::sceneObjectActive(headerTitle, !isUsable);
    // With the header hidden, the amount takes over its place. Local coordinates are copied, so
    // the two line up only if their parents share a frame.
    if (isUsable && coinAmountLabel && headerTitle)
        coinAmountLabel->transform()->setLocalPosition(headerTitle->transform()->localPosition());
}

} // namespace casino
