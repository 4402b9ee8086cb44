/*
 * Declares a bet chooser that plugs into ProgressiveSelectBetDialog by overriding initForSKU,
 * which receives the shared jackpot. The private helper raiseRowsForUnlock takes a jackpot by
 * const reference, so its caller must already hold one. The renderers, transforms and scene
 * objects are private references, which describe can still name because it is a static member of
 * the class.
 */
#pragma once

#include "features/dailybonus/ProgressiveSelectBetDialog.h"

namespace platform {
class Renderer;
}

namespace casino {

/// The MVL edition's bet chooser: the machine's picture, its live jackpots, and the smallest bet and win.
class ProgressiveSelectBetDialogMVL : public ProgressiveSelectBetDialog {
public:
    static void describe(Description<ProgressiveSelectBetDialogMVL>& type);

    void initForSKU(Shared<ProgressiveJackpot> pj) override;

private:
    void raiseRowsForUnlock(const ProgressiveJackpot& pj);

    Ref<Renderer> gameTexture;
    Ref<Renderer> multiProgressiveGameTexture;
    Ref<SceneObject> singleProgressiveParent;
    Ref<SceneObject> multiProgressiveParent;
    Ref<SceneObject> multiDescriptionLabel;
    Ref<Transform> gamePanel;
    Ref<SceneObject> vipHeader;
    Ref<SceneObject> giantHeader;
    Ref<SceneObject> gameUnlockParent;
    Ref<SceneObject> topButtonsParent;
    Ref<SceneObject> bottomButtonsParent;
    Ref<SceneObject> topCoinIconsParent;
    Ref<SceneObject> bottomCoinIconsParent;
    Ref<RichText> bottomLabel;
    Ref<SceneObject> hyperEconomyIntroTemplate;
};

} // namespace casino
