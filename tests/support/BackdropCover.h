#pragma once

#include "features/campaigns/ThemedSidebarFit.h"
#include "platform/render/Image.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/layout/Stretch.h"

#include <gtest/gtest.h>

#include <string>

namespace casino {

/// Checks that every backdrop shown that fills its camera's view covers the whole window, so that no band of nothing
/// shows beside it or above it, and answers how many it found.
inline int expectBackdropsCoverTheWindow()
{
    const auto [width, height] = Screen::size();
    int found = 0;
    for (const Ref<Stretch>& stretch : Scenes::findComponents<Stretch>()) {
        if (stretch->style != Stretch::Style::FillKeepingRatio)
            continue;
        const std::optional<Bounds> shown = ThemedSidebarFit::screenRectOf(stretch->sceneObject());
        if (!shown)
            continue;
        ++found;
        const std::string name = stretch->sceneObject()->path();
        EXPECT_LE(shown->min().x, 1) << name << " leaves a band at the left";
        EXPECT_GE(shown->max().x, width - 1) << name << " leaves a band at the right";
        EXPECT_LE(shown->min().y, 1) << name << " leaves a band at the foot";
        EXPECT_GE(shown->max().y, height - 1) << name << " leaves a band at the top";
    }
    return found;
}

/// Checks that the window's four edges show something drawn: a band that nothing covers stays black, as the screen is
/// cleared, where a backdrop's darkest sky is not quite.
inline void expectNoBandsAtTheEdges()
{
    const Image shown = Screen::capture();
    const int width = shown.width();
    const int height = shown.height();
    const auto blackShare = [&](int fromX, int fromY, int stepX, int stepY, int count) {
        int black = 0;
        for (int i = 0; i < count; ++i) {
            const Pixel pixel = shown.at(fromX + i * stepX, fromY + i * stepY);
            black += pixel.r == 0 && pixel.g == 0 && pixel.b == 0;
        }
        return static_cast<float>(black) / static_cast<float>(count);
    };
    EXPECT_LT(blackShare(0, 0, 0, 1, height), 0.1f) << "A band of nothing at the left";
    EXPECT_LT(blackShare(width - 1, 0, 0, 1, height), 0.1f) << "A band of nothing at the right";
    EXPECT_LT(blackShare(0, 0, 1, 0, width), 0.1f) << "A band of nothing at the top";
    EXPECT_LT(blackShare(0, height - 1, 1, 0, width), 0.1f) << "A band of nothing at the foot";
}

} // namespace casino
