/*
 * Declares a tappable tile that shows an amount, with or without an item, and reports to its game.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform {
class Animator;
class Particles;
class RichText;
} // namespace platform

namespace casino {

class RaceToRichesGame;

/// One of the pick game's twelve picks.
class RaceToRichesGamePick : public Component {
public:
    static void describe(Description<RaceToRichesGamePick>& type);

    void clicked();
    // hasItem shows one of the two item objects; isReveal chooses which, and which animation
    // plays.
    Routine animatePick(int64_t amount, bool hasItem, bool isReveal);

    Ref<Animator> animator;
    Ref<Particles> sparkles;
    Ref<RichText> amountLabel;
    Ref<SceneObject> itemPicked;
    Ref<SceneObject> itemRevealed;
    // Set by RaceToRichesGame::init; clicked uses it unchecked.
    Ref<RaceToRichesGame> game;
};

} // namespace casino
