#pragma once

#include "features/quests/RaceToRichesGame.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

/// The pick game of every theme but the vault, on the theme's own backgrounds.
class RaceToRichesThemedGame : public RaceToRichesGame {
public:
    static void describe(Description<RaceToRichesThemedGame>& type);

    void init() override;
    Routine animateAllMajorsPicked() override;

    Ref<Renderer> backgroundRenderer;
    Ref<Renderer> summaryBackgroundRenderer;
};

} // namespace casino
