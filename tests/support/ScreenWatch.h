#pragma once

#include "core/Prelude.h"
#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"

#include <map>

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
    /// The labels and the rich texts that have something to say and can be seen now.
    static List<Ref<Label>> shownLabels();
    static List<Ref<RichText>> shownRichTexts();
    /// A rectangle of the transform's own space, in the world.
    static Bounds inWorld(const Transform& transform, const Rect& rect);
    /// A widget's own rectangle in the world.
    static Bounds worldRectOf(Widget& widget);

private:
    int framesToLook = 0;
    /// Each place at fault in the looks running up to this one, and for how many.
    std::map<std::string, int> standing;
    List<std::string> seenNow;
    List<std::string> noted;
    std::string faults;
};

} // namespace casino
