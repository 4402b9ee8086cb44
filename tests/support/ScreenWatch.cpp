#include "tests/support/ScreenWatch.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"

namespace casino {

namespace {

/// Looked at once in so many frames: a figure stands far longer than that.
constexpr int FRAMES_BETWEEN_LOOKS = 10;

/// Every component of this kind under the roots in view that the screen draws and that says something.
template <typename Text, typename IsSeen>
List<Ref<Text>> shown(IsSeen isSeen)
{
    List<Ref<Text>> texts;
    for (const Ref<SceneObject>& root : Scenes::roots()) {
        if (!root->isActive() || root->layer() == SceneObject::hiddenLayer)
            continue;
        for (const Ref<Text>& text : root->template componentsInChildren<Text>()) {
            if (!text->text().empty() && text->sceneObject()->layer() != SceneObject::hiddenLayer && isSeen(*text))
                texts.push_back(text);
        }
    }
    return texts;
}

} // namespace

List<Ref<Label>> ScreenWatch::shownLabels()
{
    return shown<Label>([](const Label& label) { return label.color().a > 0; });
}

List<Ref<RichText>> ScreenWatch::shownRichTexts()
{
    return shown<RichText>([](const RichText& text) { return text.alpha() > 0; });
}

Bounds ScreenWatch::inWorld(const Transform& transform, const Rect& rect)
{
    Bounds world{transform.toWorld({rect.xMin(), rect.yMin(), 0}), {}};
    world.include(transform.toWorld({rect.xMax(), rect.yMin(), 0}));
    world.include(transform.toWorld({rect.xMin(), rect.yMax(), 0}));
    world.include(transform.toWorld({rect.xMax(), rect.yMax(), 0}));
    return world;
}

Bounds ScreenWatch::worldRectOf(Widget& widget)
{
    return inWorld(*widget.transform(), widget.localRect());
}

void ScreenWatch::frame()
{
    if (--framesToLook > 0)
        return;
    framesToLook = FRAMES_BETWEEN_LOOKS;
    look();
}

void ScreenWatch::look()
{
    seenNow.clear();
    lookAtScreen();
    std::erase_if(standing, [this](const auto& entry) { return !seenNow.contains(entry.first); });
}

void ScreenWatch::note(const std::string& place, const std::string& fault, int looksToStand)
{
    if (noted.contains(place) || seenNow.contains(place))
        return;
    seenNow.push_back(place);
    const int looks = (standing.contains(place) ? standing[place] : 0) + 1;
    if (looks < looksToStand) {
        standing[place] = looks;
        return;
    }
    noted.push_back(place);
    faults += place + " " + fault + "\n";
}

std::string ScreenWatch::take()
{
    return std::exchange(faults, {});
}

} // namespace casino
