/*
 * Adapts the jackpot panel to an edition with its own prize texts and animations. show() picks the
 * text keys by the prize on offer before the base class uses them, and setQualifiedStatus() lets
 * the base class switch the looks before it prepares the matching animation.
 */
#include "lobby/overlay/OverlayJackpotMysteryJXT.h"

#include "app/GameState.h"
#include "lobby/data/LobbyGame.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/display/SpinPanel.h"
#include "store/mysterygift/MysteryGift.h"
#include "store/mysterygift/sweetsurprize/SweetSurpriseAnimation.h"
#include "ui/effects/fades/FadeInAnOut.h"

namespace casino {

REGISTER_COMPONENT(OverlayJackpotMysteryJXT, OverlayJackpotMystery);

void OverlayJackpotMysteryJXT::describe(Description<OverlayJackpotMysteryJXT>& type)
{
    type.field("rushEnabledAnimation", &OverlayJackpotMysteryJXT::rushEnabledAnimation);
}

void OverlayJackpotMysteryJXT::show()
{
    const Held<SpinPanel> panel = SpinPanel::instance();
    // The order matters if more than one flag is set: the jackpot wins, then the mystery gift,
    // then the big slice. If none is set, the error is logged, the earlier keys remain and the
    // base class still runs.
    if (panel->shouldShowJackpot)
        setTooltipKeys("jack_prog_eligible", "jack_prog_not_eligible");
    else if (panel->shouldShowMysteryGift)
        setTooltipKeys("sweet_surprize_eligible", "sweet_surprize_not_eligible");
    else if (panel->shouldShowBigSlice)
        setTooltipKeys("secret_wheel_eligible", "secret_wheel_not_eligible");
    else
        logError("OverlayJackpotMysteryJXT -- show -- type error.");
    OverlayJackpotMystery::show();
}

void OverlayJackpotMysteryJXT::setQualifiedStatus()
{
    OverlayJackpotMystery::setQualifiedStatus();
    // A jackpot has no animation here, even if the machine also has a gift type.
    if (SpinPanel::instance()->shouldShowJackpot)
        return;
    const LobbyGame::MysteryGiftType type = GameState::game()->mysteryGiftType;
    if (type == LobbyGame::MysteryGiftType::MYSTERY_GIFT && rushEnabledAnimation)
        rushEnabledAnimation->prepareAnimation(isQualified());
    else if (type == LobbyGame::MysteryGiftType::BIG_SLICE)
        prepareSecretWheelStormAnimation(isQualified());
}

// Called at the end of the base class's status change. For a machine with several jackpots it
// replaces "jack_prog_eligible", written by show(), with "multi_jack_eligible"; other machines
// keep their text.
void OverlayJackpotMysteryJXT::setupJackpotString(bool qualified)
{
    if (SpinPanel::instance()->shouldShowJackpot && GameState::game()->isMultiProgressive)
        jackpotMysteryQualifiedSdfText->setText(Localize::text("multi_jack_eligible"));
}

void OverlayJackpotMysteryJXT::prepareSecretWheelStormAnimation(bool qualified)
{
    // These two follow the same choice as the base class, which has already switched the first on
    // and the second off. The shown one must exist, as it is asked for its fade directly.
    const Ref<SceneObject> shown = qualified ? bigSliceQualifiedElements : bigSliceNonqualifiedElements;
    const Ref<SceneObject> hidden = qualified ? bigSliceNonqualifiedElements : bigSliceQualifiedElements;
    if (const Ref<FadeInAnOut> fade = shown->component<FadeInAnOut>()) {
        fade->init();
        // Without the increased chance the fade is held at its first group; with it, the fade goes
        // on from init().
        if (!MysteryGift::isIncreasedBigSliceChance())
            fade->stopAtStartGroup();
    }
    // The other look's groups are cleared too, so that they are not left on when the wager brings
    // that look back.
    if (const Ref<FadeInAnOut> fade = hidden->component<FadeInAnOut>())
        fade->deactiveAllGroups();
}

} // namespace casino
