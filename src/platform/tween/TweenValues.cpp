/*
 * Builds the tweens that hand values to a delegate and those that repaint an object. A Report
 * needs nothing of the object, while a Repaint gathers the paints on and below it, each with its
 * own start and goal. That list is filled only while it is empty: by begin(), or ahead of the
 * launch by jumpAndReturn() for the "from" tweens, which change the colour during the call itself.
 */
#include "platform/animation/Paint.h"
#include "platform/tween/Motion.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace platform {

namespace {

// These stand ahead of Report because a template finds functions for a plain float only if they
// are declared before it.
float distance(float a, float b)
{
    return std::abs(b - a);
}

float distance(Color a, Color b)
{
    const Color step = b - a;
    return std::sqrt(step.r * step.r + step.g * step.g + step.b * step.b + step.a * step.a);
}

template <typename T>
class Report : public Motion {
public:
    Report(T from, T to, Delegate<void(T)> receiver)
        : Motion(Kind::Value)
        , from(from)
        , to(to)
        , receiver(std::move(receiver))
    {
    }

    float begin(const Ref<SceneObject>&) override { return distance(from, to); }

    void apply(float amount) override
    {
        if (receiver)
            receiver(between(from, to, amount));
    }

private:
    T from;
    T to;
    Delegate<void(T)> receiver;
};

enum class Parts { All, Alpha };

/// Takes everything that is painted on and below an object to one colour, or back from it.
class Repaint : public Motion {
public:
    Repaint(Color color, Parts parts)
        : Motion(Kind::Paint)
        , color(color)
        , parts(parts)
    {
    }

    // The strokes are first made to run from the present colour to the given one, which apply(1)
    // sets; swapped, they lead back.
    void jumpAndReturn(const Ref<SceneObject>& object)
    {
        begin(object);
        apply(1);
        for (Stroke& stroke : strokes)
            std::swap(stroke.from, stroke.to);
    }

    float begin(const Ref<SceneObject>& object) override
    {
        // Strokes that jumpAndReturn() has left must stand, since the paints now show the colour
        // jumped to and the way back would be lost.
        if (strokes.empty()) {
            for (const Paint& paint : Paint::within(object))
                strokes.push_back({paint, paint.color(), over(paint.color(), color)});
        }
        // The first paint's distance stands for all, however far the others have to go.
        return strokes.empty() ? 0 : distance(strokes.front().from, strokes.front().to);
    }

    void apply(float amount) override
    {
        // A fade takes red, green and blue from the paint as it is now, so something else can
        // change them meanwhile.
        for (const Stroke& stroke : strokes)
            stroke.paint.setColor(over(stroke.paint.color(), between(stroke.from, stroke.to, amount)));
    }

private:
    struct Stroke {
        Paint paint;
        Color from;
        Color to;
    };

    Color over(Color base, Color top) const { return parts == Parts::Alpha ? base.withAlpha(top.a) : top; }

    Color color;
    Parts parts;
    List<Stroke> strokes;
};

Shared<Motion> repaintFrom(const Ref<SceneObject>& object, Color color, Parts parts)
{
    const auto motion = makeShared<Repaint>(color, parts);
    motion->jumpAndReturn(object);
    return motion;
}

} // namespace

Ref<Tween> Tween::colorTo(Target object, Color color, TweenOptions options)
{
    return launch(object, makeShared<Repaint>(color, Parts::All), options);
}

Ref<Tween> Tween::colorFrom(Target object, Color color, TweenOptions options)
{
    return launch(object, repaintFrom(object, color, Parts::All), options);
}

Ref<Tween> Tween::fadeTo(Target object, float alpha, TweenOptions options)
{
    // The other channels do not matter, since Parts::Alpha takes only the alpha.
    return launch(object, makeShared<Repaint>(Color{.a = alpha}, Parts::Alpha), options);
}

Ref<Tween> Tween::fadeFrom(Target object, float alpha, TweenOptions options)
{
    return launch(object, repaintFrom(object, Color{.a = alpha}, Parts::Alpha), options);
}

Ref<Tween> Tween::value(Target object, float from, float to, Delegate<void(float)> apply, TweenOptions options)
{
    return launch(object, makeShared<Report<float>>(from, to, apply), options);
}

Ref<Tween> Tween::value(Target object, Vec3 from, Vec3 to, Delegate<void(Vec3)> apply, TweenOptions options)
{
    return launch(object, makeShared<Report<Vec3>>(from, to, apply), options);
}

Ref<Tween> Tween::value(Target object, Color from, Color to, Delegate<void(Color)> apply, TweenOptions options)
{
    return launch(object, makeShared<Report<Color>>(from, to, apply), options);
}

} // namespace platform
