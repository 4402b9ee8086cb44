#include "tests/support/CelebrationWatch.h"

#include "bonus/BonusGameManager.h"
#include "bonus/summary/BonusSummary.h"
#include "dialogs/Dialog.h"
#include "platform/base/Files.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/Layering.h"

#include <cstdlib>

namespace casino {

namespace {

/// Looks that a celebration stands before it is judged, once, at the watches' pace of one look in ten frames: a big
/// win's title has landed and its coins have spread by then, and a summary has brought in its total.
constexpr int LOOKS_TO_COME_IN = 9;
/// Where a celebration fades to a faint glow over a bright picture, what it adds there may round to nothing, so that
/// a few of its pixels seem to lie under the picture: a piece in front covers more than these.
constexpr int PIXELS_OF_A_FAINT_EDGE = 100;
/// How deep into the machine the piece in front is sought, to name it.
constexpr int DEPTH_SOUGHT = 8;

bool isWithin(const Ref<SceneObject>& object, const Ref<SceneObject>& root)
{
    for (Ref<Transform> at = object->transform(); at; at = at->parent()) {
        if (at->sceneObject() == root)
            return true;
    }
    return false;
}

/// The pixels of the celebration that this part of the machine covers, where the celebration does not lie within it.
int coveredBy(const Ref<SceneObject>& celebration, const Ref<SceneObject>& part)
{
    return isWithin(celebration, part) ? layeringWithin(celebration, part).secondOnTop
                                       : layeringOf(celebration, part).secondOnTop;
}

/// The smallest part of the machine that stands in front of the celebration, as deep as one child holds most of it.
Ref<SceneObject> pieceInFront(const Ref<SceneObject>& celebration, Ref<SceneObject> part)
{
    for (int depth = 0; depth < DEPTH_SOUGHT; ++depth) {
        Ref<SceneObject> most;
        int mostCovered = 0;
        for (const Ref<Transform>& child : part->transform()->children()) {
            const Ref<SceneObject> object = child->sceneObject();
            if (object == celebration || !object->isActive() || object->layer() == SceneObject::hiddenLayer)
                continue;
            if (const int covered = coveredBy(celebration, object); covered > mostCovered) {
                most = object;
                mostCovered = covered;
            }
        }
        if (!most)
            break;
        part = most;
    }
    return part;
}

/// What the spin panel lays beside the reels, its tags apart: everything that its normal panel holds but the bar of
/// its controls along the screen's foot, which a celebration leaves bright, as it does the top bar.
List<Ref<SceneObject>> besideTheReels(const SpinPanel& panel)
{
    List<Ref<SceneObject>> pieces;
    if (!panel.normalSpinPanel || !panel.spinButton)
        return pieces;
    for (const Ref<Transform>& child : panel.normalSpinPanel->transform()->children()) {
        const Ref<SceneObject> piece = child->sceneObject();
        if (piece->isActive() && !isWithin(panel.spinButton->sceneObject(), piece))
            pieces.push_back(piece);
    }
    return pieces;
}

} // namespace

void CelebrationWatch::lookAtScreen()
{
    std::map<const SceneObject*, int> standing;
    const auto stand = [&](const Ref<SceneObject>& celebration, const std::string& what) {
        if (!celebration || !celebration->isActive())
            return;
        const int looks = standing[celebration.get()] = looksStood[celebration.get()] + 1;
        if (looks == LOOKS_TO_COME_IN)
            judge(celebration, what);
    };
    if (const Ref<SlotBaseGame> game = SlotBaseGame::instance(); game && game->bigWinEffect)
        stand(game->bigWinSceneObject, "the big win");
    if (Dialog::currentTypeKey() == BonusSummary::DIALOG_TYPE && Dialog::current())
        stand(Dialog::current()->sceneObject(), "the bonus's summary");
    looksStood = std::move(standing);
}

void CelebrationWatch::judge(const Ref<SceneObject>& celebration, const std::string& what)
{
    ++seen;
    if (const char* folder = std::getenv("CASINO_SCREENSHOTS"); folder && !shot.empty())
        Files::write(
            Files::joinPath(folder, shot + "_" + std::to_string(seen) + ".png"), Screen::capture().encodePng());
    List<Ref<SceneObject>> machine;
    if (const Ref<SlotBaseGame> base = SlotBaseGame::instance())
        machine.push_back(base->sceneObject());
    if (const Ref<ReelGame> active = ReelGame::activeGame(); active && !machine.contains(active->sceneObject()))
        machine.push_back(active->sceneObject());
    // A bonus lays out its board, or the reels of its free spins, on a scene of its own, which stands behind its
    // summary while the base game is put away.
    if (const Held<BonusGameManager> bonus = BonusGameManager::instance();
        bonus && bonus->sceneObject() && !machine.contains(bonus->sceneObject()))
        machine.push_back(bonus->sceneObject());
    // The spin panel's tags of lines or ways stand beside the reels, on a camera in front of the machine's: the
    // celebration shades them as it shades the reels, or they show through it. So does everything else that the
    // panel lays beside them, as the tournament strip and the likely-to-lapse event's icon.
    if (const Held<SpinPanel> panel = SpinPanel::instance()) {
        machine.append(panel->shownSideInfo());
        machine.append(besideTheReels(*panel));
    }
    for (const Ref<SceneObject>& root : machine) {
        if (const int covered = layeringWithin(celebration, root).secondOnTop; covered > PIXELS_OF_A_FAINT_EDGE) {
            const Ref<SceneObject> piece = pieceInFront(celebration, root);
            keep(piece->path(), "stands in front of " + what + ", over " + std::to_string(covered) + " of its pixels");
        }
    }
}

} // namespace casino
