#pragma once

#include "features/campaigns/ThemedSidebarFit.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"

#include <optional>
#include <string>
#include <utility>

namespace casino {

/// The top bar's own parts that show, by name, each where it is drawn on the screen: its round buttons by their discs,
/// the level meter by its well and star, BUY COINS by its face (or the two halves that stand in its place), and the
/// credits box by its well, its coin and the amount's letters, which may reach out of the well.
inline List<std::pair<std::string, Bounds>> topBarPartsOnScreen()
{
    List<std::pair<std::string, Bounds>> shown;
    const Ref<OverlayTop> bar = Overlay::instance() ? Overlay::instance()->top : nullptr;
    if (!bar || !bar->sceneObject()->isActive())
        return shown;
    const Ref<SceneObject> root = bar->sceneObject();
    const std::pair<std::string, List<std::string>> parts[] = {
        {"the home button", {"Home/Face"}},
        {"the offer button", {"Offer/Face"}},
        {"the level meter", {"XP/Well", "XP/Star"}},
        {"the road to riches", {"Right/PathToRiches/Face"}},
        {"BUY COINS", {"Middle/Buy/Face", "Middle/Split/Left/Face", "Middle/Split/Right/Face"}},
        {"the credits box", {"Credits/Well", "Credits/Coin"}},
        {"the pass button", {"Right/Club/Face"}},
        {"the menu button", {"Right/Settings/Face"}},
    };
    for (const auto& [name, paths] : parts) {
        std::optional<Bounds> drawn;
        const auto take = [&](const std::optional<Bounds>& rect) {
            if (rect && rect->size.x >= 1 && rect->size.y >= 1)
                drawn ? drawn->include(*rect) : void(drawn = rect);
        };
        for (const std::string& path : paths) {
            const Ref<SceneObject> part = root->find(path);
            if (part && part->isActive())
                take(ThemedSidebarFit::screenRectOf(part));
        }
        if (name == "the credits box" && bar->creditsSdfText && bar->creditsSdfText->sceneObject()->isActive())
            take(ThemedSidebarFit::printedOnScreen(bar->creditsSdfText->sceneObject()));
        if (drawn)
            shown.push_back({name, *drawn});
    }
    return shown;
}

} // namespace casino
