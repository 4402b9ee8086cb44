#pragma once

#include "core/Prelude.h"
#include "lobby/overlay/OverlayJackpotMystery.h"
#include "platform/scene/SceneObject.h"

namespace casino {

/// The MVL edition's jackpot panel, which has an emblem of its own for a giant jackpot.
class OverlayJackpotMysteryMVL : public OverlayJackpotMystery {
public:
    static void describe(Description<OverlayJackpotMysteryMVL>& type);

    void show() override;

protected:
    void setupJackpotString(bool qualified) override;

private:
    Ref<SceneObject> jackpotQualifiedIcon;
    Ref<SceneObject> jackpotNonqualifiedIcon;
    Ref<SceneObject> giantJackpotQualifiedIcon;
    Ref<SceneObject> giantJackpotNonqualifiedIcon;
};

} // namespace casino
