#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class JSON;
class ProgressiveJackpot;

/// Takes the place of one jackpot's ticker for a few seconds, to tell who has won it.
class MultiProgressiveWinner : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<MultiProgressiveWinner>& type);

    void init(const Shared<ProgressiveJackpot>& jp, const Shared<JSON>& jackpotData);

private:
    Routine doPresentation();
    Routine setText(std::string text);
    void replaceTicker(bool isReplaced);

    static constexpr float THROB_SIZE = 1.25f;
    static constexpr float THROB_DURATION = 0.4f;

    Ref<Sprite> background;
    Ref<RichText> winnerLabel;
    /// The amount as it shows to a qualifying bet, and to any other.
    List<Ref<RichText>> tickerLabels;
    Ref<SceneObject> bakedTextSizer;
    Ref<SceneObject> raysClockwise;
    Ref<SceneObject> raysCounterClockwise;

    std::string userName;
    std::string wonBy;
};

} // namespace casino
