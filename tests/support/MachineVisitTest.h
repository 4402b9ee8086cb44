#pragma once

#include "platform/render/Image.h"
#include "platform/scene/SceneObject.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

#include <functional>

namespace casino {

/// A machine played as a player would, in which a warning on the way is a fault.
class MachineVisitTest : public GameTest {
public:
    void TearDown() override;

    void enter(const std::string& key);

    /// Enters the machine and spins in its free spins by the bonus or feature forced; their game's component, or
    /// empty when it has none of that type.
    /// Free spins behind a portal are reached by tapping `portalPick`, a choice or a banner, once it shows.
    template <class FreeSpins>
    Ref<FreeSpins> spinIntoFreeSpins(
        const std::string& key, const std::string& forced, const std::string& portalPick = "")
    {
        enter(key);
        server.force(key, forced);
        tap("Go/Spin");
        if (!portalPick.empty())
            takePortal(portalPick);
        // Behind banners over the reels the free spins are those that the pick starts.
        waitFor(
            "the free spins",
            [&] {
                return FreeSpinGame::instance()
                    && (portalPick.empty() || FreeSpinGame::instance()->hasFreespinGameStarted);
            },
            120);
        const Held<FreeSpinGame> game = FreeSpinGame::instance();
        return game ? game->sceneObject()->template component<FreeSpins>() : nullptr;
    }

    /// Waits until the portal offers the pick, and takes it.
    void takePortal(const std::string& pick);

    void expectCreditsAgree();

    /// Pictures of the screen as it stands, square and wide, named after the width. The resizes are told of, and
    /// are not warnings; nothing else may be. `look` is asked at each shape, after its picture.
    void screenshotBothShapes(const std::string& name, const std::function<void(PixelSize)>& look = {});

    LogRecorder log;
};

} // namespace casino
