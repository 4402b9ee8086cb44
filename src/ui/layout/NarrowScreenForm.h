#pragma once

#include "platform/base/List.h"
#include "ui/layout/AspectRatioAdapter.h"

#include <functional>

namespace casino {

/// Gives its object a second form on a screen narrower than the goal ratio: another place and size, and other parts
/// shown. A piece laid out for a wide screen, which a 4:3 one cannot hold where it stands, takes a compact form there
/// instead of being mixed halfway between the two.
class NarrowScreenForm : public AspectRatioAdapter {
public:
    static void describe(Description<NarrowScreenForm>& type);

    /// The object's local place on a narrow screen; its depth stays as authored.
    Vec2 narrowPosition;
    /// What its authored scale is multiplied by on a narrow screen.
    float narrowScale = 1;
    /// Parts that show only on a narrow screen, and parts that show only on a wide one.
    List<Ref<SceneObject>> shownWhenNarrow;
    List<Ref<SceneObject>> hiddenWhenNarrow;

    bool isNarrow() const { return narrow; }
    /// Whether the screen's shape alone asks for the narrow form.
    bool isNarrowScreen() const { return narrowScreen; }

    /// Keeps the narrow form on any screen while held, as while something else stands where the wide form would show.
    void holdNarrow(bool isHeld);
    /// Puts the object back in the place and size of the form that shows, after someone moved it.
    void putInPlace();
    /// Runs `measure` with the object in the place and size of its wide form, whichever form shows, then puts it back.
    /// Only the object moves: what shows stays, so nothing is drawn halfway.
    void whileWide(const std::function<void()>& measure);

protected:
    void onCreate() override;
    void apply(float progress) override;

private:
    void takeForm(bool isNarrow);
    /// Takes the place and size that the object was made with as its wide form, once.
    void keepAuthoredForm();

    Vec3 widePosition;
    Vec3 wideScale = Vec3::one();
    bool hasAuthoredForm = false;
    bool narrow = false;
    bool narrowScreen = false;
    bool held = false;
};

} // namespace casino
