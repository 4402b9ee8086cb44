#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "slots/engine/symbols/SymbolAnimationType.h"

namespace platform {
class Animator;
class Material;
class MeshRenderer;
struct Shader;
class Texture;
} // namespace platform

namespace casino {

class ReelGame;
class SlotSymbol;
class SymbolInfo;
class SymbolLayerReorganizer;

/// Shows one symbol and plays its animations. A reel game keeps these in a pool and lends them to its symbols.
///
/// A symbol template with an Animator plays the states "anticipation", "outcome", "mutate_from", "mutate_to" and
/// "custom". Any other symbol pulses.
class SymbolAnimator : public RuxoCoroutineBehaviour {
public:
    using SymbolDelegate = Delegate<void(Shared<SlotSymbol>)>;

    static constexpr int BASE_RENDER_LEVEL = 3000;

    static void describe(Description<SymbolAnimator>& type);
    /// The standard shader for a name that is empty or unknown.
    static const Shader* defaultShader(const std::string& name = {});

    virtual void activate(bool isFlattenedSymbol = false);
    virtual void deactivate();

    /// Ties it to the symbol that it shows, whose game then counts and hears of its animations.
    void bindTo(const Ref<SlotSymbol>& symbol);
    /// For the pool, on taking it back: no symbol that still refers to it has it any longer.
    void endLease();
    int lease() const { return m_lease; }

    /// Makes it a child of the root, at its own size and on the root's layer.
    void attachTo(const Ref<SceneObject>& reelRoot);
    /// Both are relative to what the symbol's template says.
    void setScaling(Vec3 scaling);
    void setPositioning(Vec3 positioning);

    // Animations.
    void playAnimation(SymbolAnimationType animationType, bool playVfx = false);
    void playOutcome(const Ref<SlotSymbol>& targetSymbol);
    void playAnticipation(float delay = 0);
    void playMutateFrom(bool playVfx);
    void playMutateTo(bool playVfx);
    /// Returns to the resting look, and calls those who wait.
    virtual void stopAnimation(bool force = false);
    /// Calls back when the running animation ends or is stopped; at once if none runs.
    void whenAnimationEnds(GenericDelegate callback);
    bool isAnimating() const { return m_isAnimating; }
    bool isMutating() const { return m_isMutating; }
    bool isDoingSomething() const;

    void playVfx(bool shouldRenderAboveAll = false);
    /// Plays the effect on an object of its own beside this one, which the caller destroys.
    Ref<SceneObject> playVfxOnTempSceneObject(bool shouldRenderAboveAll = false);

    void showWild();
    void hideWild();
    bool isWildShowing() const { return m_isWildShowing; }

    Routine fadeSymbolOutOverTime(float duration);
    Routine fadeSymbolInOverTime(float duration);
    void fadeSymbolOutImmediate();
    void fadeSymbolInImmediate();
    void haltFade();
    /// Whether it has been faded, and remembers how to come back.
    bool hasSceneObjectAlphaMap() const { return fade.has_value(); }

    virtual int getBaseRenderLevel() const;
    void addRenderQueue(int amount);
    void changeRenderQueue(int queue);

    void setTweenFinishDelegateAndTargetSymbol(SymbolDelegate onFinish, Shared<SlotSymbol> symbol);
    void onSymbolTweenComplete();

    /// The instance of the symbol's template, or else the object of its square.
    Ref<SceneObject> symbolAnimationRoot() const;

    Ref<SceneObject> scalingSymbolPart;
    Ref<MeshRenderer> staticRenderer;
    /// An optional finer mesh that is drawn in the static one's place during an animation.
    Ref<MeshRenderer> skinnedRenderer;

    Shared<SymbolInfo> info;
    Shared<Material> material;
    Ref<SymbolLayerReorganizer> symbolReorganizer;
    Shared<Texture> wildTexture;
    Ref<SceneObject> wildOverlaySceneObjectTemplate;
    bool wildHidesSymbol = false;
    bool disableWildOverlaySceneObject = false;
    bool isFlattened = false;
    bool isSymbolActive = false;
    /// The pool destroys it rather than take it back.
    bool skipSymbolCaching = false;
    bool skipAnimationsThisOutcome = false;

protected:
    void onDisable() override;

    /// Makes the symbol's art, on first activation.
    virtual void buildArt();
    /// Undoes all that happened to it since it was activated.
    void resetLook();

private:
    /// The alphas of the art before a fade, and the share of them that it has now.
    struct Fade {
        List<Delegate<void(float)>> parts;
        float level = 1;
    };

    void play(SymbolAnimationType animationType, const std::string& state, bool playVfx, float delay = 0);
    Routine runAnimation(std::string state, bool playVfx, float delay);
    Routine pulse(float duration);
    void setAnimating(bool animating);
    void restPose();
    void runAfterAnimationHooks();
    void notifyWaiting();
    void showArt(bool show);
    void showFinerMesh(bool show);
    void createWildOverlay();
    Ref<SceneObject> createVfx(const Ref<Transform>& parent, bool shouldRenderAboveAll) const;
    Routine fadeTo(float level, float duration);
    void setFadeLevel(float level);
    Fade captureAlphas() const;
    List<Shared<Material>> artMaterials() const;
    void setRenderQueue(const Shared<Material>& part, int queue);

    Ref<ReelGame> reelGame;
    Ref<SlotSymbol> boundSymbol;
    int m_lease = 0;

    bool isArtBuilt = false;
    bool hasAnimationBegun = false;
    Ref<SceneObject> symbolObject;
    Ref<Animator> stateAnimator;
    Ref<SceneObject> wildOverlay;
    Ref<SceneObject> vfxObject;
    /// That of the scaling part, outside a pulse.
    Vec3 restingScale = Vec3::one();
    /// Each material's render queue before it was changed.
    OrderedMap<Shared<Material>, int> originalQueues;

    Shared<RuxoCoroutine> animation;
    List<GenericDelegate> waiting;
    bool m_isAnimating = false;
    bool m_isMutating = false;
    bool m_isWildShowing = false;
    bool isWildShownForWin = false;
    bool isCountedByEngine = false;

    std::optional<Fade> fade;
    /// Grows with each fade, which tells the one before it to end.
    int fadeNumber = 0;

    SymbolDelegate tweenFinishDelegate;
    Shared<SlotSymbol> tweenTargetSymbol;
};

} // namespace casino
