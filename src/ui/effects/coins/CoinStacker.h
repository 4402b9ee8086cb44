#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

/// A picture of stacks of coins, built from rows of counts, that grows coin by coin.
class CoinStacker : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<CoinStacker>& type);

    void animateStacks();

protected:
    void onCreate() override { setupStacks(); }

private:
    struct CoinStack {
        int row;
        int column;
        int coinCount;
        List<Ref<Sprite>> sprites;
        Ref<Sprite> reflectionSprite;
    };

    void setupStacks();
    void build(CoinStack& stack);
    Ref<Sprite> addSprite(int x, int y, int depth);
    static Routine animate(CoinStack stack);
    static void setReflectionSprite(const Ref<Sprite>& reflection, int coinsShowing);

    int startingDepth = 0;
    Ref<SceneObject> coinSpriteTemplate;
    /// One text for each row, with its stacks' counts separated by single spaces.
    List<std::string> stackData;
    int coinHeight = 16;
    List<CoinStack> stacks;
};

} // namespace casino
