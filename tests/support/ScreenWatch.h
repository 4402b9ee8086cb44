#pragma once

#include "core/Prelude.h"
#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"

#include <map>
#include <optional>

namespace platform {
class Camera;
}

namespace casino {

/// What the walk's watches of the screen share: they look every few frames, as a player's eye does, and keep a fault
/// by its place once it has stood for a second, so that what flickers wrong for a moment as it moves is no fault; each
/// place is told of once.
class ScreenWatch {
public:
    virtual ~ScreenWatch() = default;

    /// Call after each frame.
    void frame();
    /// Looks at the screen now.
    void look();
    /// What was wrong since the last call, one fault a line.
    std::string take();

protected:
    /// Looks at the screen, telling note() of each fault.
    virtual void lookAtScreen() = 0;
    /// Keeps the fault once it has stood so many looks running, by default a second: a figure that swells for a moment
    /// as it lands is no fault.
    void note(const std::string& place, const std::string& fault, int looksToStand = 6);
    /// Keeps the fault of the place at once, unless the place was told of already.
    void keep(const std::string& place, const std::string& fault);
    /// Tells keep() of what can be judged only over the whole of what was watched, as take() is called.
    virtual void lookBack() {}
    /// Leaves the fault of this place standing as it stood at the last look, neither seen again nor gone, where this
    /// look cannot judge it: a piece left over the reels of free spins stands on through the spins between two rests
    /// that each last less than a second.
    void keepStanding(const std::string& place) { keptNow.push_back(place); }
    /// The labels and the rich texts that have something to say and can be seen now.
    static List<Ref<Label>> shownLabels();
    static List<Ref<RichText>> shownRichTexts();
    /// A rectangle of the transform's own space, in the world.
    static Bounds inWorld(const Transform& transform, const Rect& rect);
    /// A widget's own rectangle in the world.
    static Bounds worldRectOf(Widget& widget);
    /// The first camera by depth that draws the object.
    static Ref<Camera> cameraDrawing(const SceneObject& object);
    /// The world box on the screen, wherever it falls, inside the camera's viewport or past its edges.
    static Bounds toScreen(const Camera& camera, const Bounds& world);
    /// The world box on the screen, as far as the camera's viewport lets it show; none where nothing of it shows.
    static std::optional<Bounds> onScreen(const Camera& camera, const Bounds& world);
    /// The alpha that the object is drawn with under the panels above it.
    static float panelAlpha(const Ref<SceneObject>& object);
    /// Whether the widget paints a soft light, a glow or rays, which fades to nothing well inside its box.
    static bool isSoftLight(Widget& widget);

private:
    int framesToLook = 0;
    /// Each place at fault in the looks running up to this one, and for how many.
    std::map<std::string, int> standing;
    List<std::string> seenNow;
    List<std::string> keptNow;
    List<std::string> noted;
    std::string faults;
};

} // namespace casino
