#pragma once

#include "dialogs/toasters/ProtoToaster.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/tween/Ease.h"

namespace casino {

class GameTimer;

enum class ToasterTarget { IN_PLACE, UR_TOP_OFF_SCREEN, UR_TOP_ON_SCREEN, TOP_CENTER_OFF_SCREEN, TOP_CENTER_ON_SCREEN };
ENUM_NAMES(ToasterTarget, IN_PLACE, UR_TOP_OFF_SCREEN, UR_TOP_ON_SCREEN, TOP_CENTER_OFF_SCREEN, TOP_CENTER_ON_SCREEN);

/// A small notice that slides in at the top without blocking play, and leaves after a while or a tap.
class Toaster : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<Toaster>& type);

    /// Starts the slide-in, so an override fills its labels first.
    virtual void init(Shared<ProtoToaster> proto);
    virtual void closeClicked();
    virtual void close();
    virtual void introAnimation();
    virtual void outroAnimation();
    virtual void updateAnimateFade(float alpha);

    /// At 0 or less it stays until it is tapped.
    float lifetime = 0;
    ToasterTarget introStartPosition = ToasterTarget::UR_TOP_OFF_SCREEN;
    ToasterTarget outroEndPosition = ToasterTarget::UR_TOP_OFF_SCREEN;
    ToasterTarget screenPosition = ToasterTarget::UR_TOP_ON_SCREEN;
    float introTweenTime = 0.35f;
    float outroTweenTime = 0.35f;

protected:
    void update() override;
    void animateMove(ToasterTarget start, ToasterTarget end, float time, Ease ease, GenericDelegate arrived = {});

    Shared<GameTimer> runTimer;

private:
    void cameToRest();

    bool isLeaving = false;
    bool isResting = false;
};

} // namespace casino
