#include "features/levelup/XPMultiplierDialog.h"
#include "app/player/SlotsPlayer.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "lobby/overlay/XPUI.h"
#include "lobby/overlay/XPUIState.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

class XPMultiplierDialogTest : public GameTest {
public:
    /// The dialog's lit copy of the meter's multiplier look, once it has been made.
    static Ref<XPUIState> copy()
    {
        const Ref<XPUIState> original = Overlay::instance()->top->xpUI->getXPUIState(XPUI::State::XP_MULTIPLIER);
        for (const Ref<SceneObject>& root : Scenes::roots()) {
            for (const Ref<XPUIState>& look : root->componentsInChildren<XPUIState>()) {
                if (look->state == XPUI::State::XP_MULTIPLIER && look != original)
                    return look;
            }
        }
        return nullptr;
    }
};

// The copy is lit above the shroud, so it must cover the meter's own captions and not the level star beside them.
TEST_F(XPMultiplierDialogTest, TheLitCopyOfTheMeterLiesOverTheMeterAtEveryShape)
{
    startToLobby();
    SlotsPlayer::instance()->xpMultiplier = 2;
    SlotsPlayer::instance()->xpMultiplierTimer = makeShared<GameTimer>(3600);
    XPMultiplierDialog::showDialog();
    waitFor("the copy", [] { return copy() && !Dialog::isAnimating(); });
    const Ref<XPUIState> original = Overlay::instance()->top->xpUI->getXPUIState(XPUI::State::XP_MULTIPLIER);

    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        SCOPED_TRACE(size.width);
        Screen::setSize(size);
        seconds(1);
        screenshot("xp_multiplier_" + std::to_string(size.width) + ".png");
        ASSERT_TRUE(copy());
        const Vec3 lit = drawnAt(copy()->sceneObject());
        const Vec3 meter = drawnAt(original->sceneObject());
        EXPECT_NEAR(lit.x, meter.x, 2);
        EXPECT_NEAR(lit.y, meter.y, 2);
    }
}

} // namespace

} // namespace casino
