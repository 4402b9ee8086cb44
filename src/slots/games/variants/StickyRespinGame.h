#pragma once

#include "slots/games/ReelGame.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class LabelWrapperComponent;

/// Dresses the respins of a base game or a free-spin game: a banner when the feature reels fill with one symbol, sticky
/// symbols as overlays with a sheen, and a count of the respins that are left.
template <typename Game>
class StickyRespinGame : public Game {
public:
    static constexpr const char* BIG_RESPIN_SYMBOL_LOCK = "respin_symbol_lock";
    static constexpr const char* RESPIN_INIT_VO = "respin_init_vo";

    void reelsStoppedCallback() override;
    virtual Routine reelsStoppedCoroutine();
    /// Whether the feature reels show nothing but one symbol.
    bool triggeredFeature();
    Routine playFeatureTextAnimation(Ref<Label> label, Ref<Animator> animator);

    Routine changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row) override;
    void preReleaseStickySymbolAnimator(const Ref<SymbolAnimator>& animator) override;
    Routine playSheen(Ref<SceneObject> parent);

    void startNextReevaluationSpin() override;
    virtual Routine startNextReevaluationSpinEumerator();
    Routine playLargeBonusAnimator();
    Routine handleReevaluationReelStop() override;

    /// The voice that goes with the symbol on the feature reels.
    std::string symbolToRespinIntroVO();

    Ref<Animator> featureAnimator;
    std::string RESPIN_BANNER_ANIM_NAME = "anim";
    Ref<SceneObject> sheenTemplate;
    /// A plate of the reels' colour laid under each locked symbol, so that the strip that respins beneath it does not
    /// show through the open corners of its cell; none where the template gives none.
    Ref<SceneObject> heldCellTemplate;
    /// Counted from 0.
    List<int> featureReels{2, 3};

    Ref<LabelWrapperComponent> featureWrapperText;
    bool isFeatureTextNumberOnly = false;
    /// Parts of symbol names. The place of one, from 1, goes between the prefix and the postfix.
    List<std::string> respinVoSymbols;
    std::string RESPIN_INIT_VO_PREFIX;
    std::string RESPIN_INIT_VO_POSTFIX;

protected:
    template <typename T>
    static void describeRespins(Description<T>& type)
    {
        type.field("featureAnimator", &StickyRespinGame::featureAnimator)
            .field("RESPIN_BANNER_ANIM_NAME", &StickyRespinGame::RESPIN_BANNER_ANIM_NAME)
            .field("sheenTemplate", &StickyRespinGame::sheenTemplate)
            .field("heldCellTemplate", &StickyRespinGame::heldCellTemplate)
            .field("featureReels", &StickyRespinGame::featureReels);
    }

    // Where the two games differ.
    virtual ReelGame::Symbols symbolsOfFeatureReel(int reelIndex) = 0;
    virtual void playIntroVoice(float delay) = 0;
    virtual void showFeatureText(const Ref<Label>& label) {}
    virtual void playStartSound() = 0;
    /// The big lock that the banner brings in, before the respin music starts.
    virtual void playBannerLockSound();
    /// Whether each sheen brings the small lock sound in with it.
    virtual bool sheenPlaysLockSound() const { return true; }
    virtual void showRespinMessage(const std::string& message);
    virtual void onRespinsEnded() = 0;

    Shared<SlotSymbol> featureSymbol();
    /// Plays the banner's state and waits until it has been left; no banner, no wait.
    Routine playBannerState(Ref<Animator> animator, std::string state);
    /// Writes the respins awarded on the label and on the wrapped label, each where there is one.
    void showRespinsAwarded(const Ref<Label>& label);
    /// The intro voice that the symbol chooses, or the plain one; the key itself where the game maps it to nothing.
    void playChosenIntroVoice(float delay);
    /// Changes the symbol itself to its sticky name and lays a copy under its reel, with a sheen.
    Routine lockMutatedSymbol(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row);
    /// The spin panel's line once a respin has started and left this many.
    static std::string respinMessage(int respinsLeft);

    // Only the template of a free-spin game can change these.
    Ref<Label> featureText;
    std::string SMALL_RESPIN_SYMBOL_LOCK = "respin_symbol_lock_1x1";
    std::string RESPIN_BG_MUSIC = "respin_music";
    std::string RESPIN_START_SOUND = "respin_start_animation";
    float TIME_PLAY_SHEEN = 0.75f;
    float OUTCOME_ANIMATION_DELAY = 1.5f;
    float RESPIN_FEATURE_TEXT_DELAY = 1;

    List<Ref<SceneObject>> availableSheens;
    /// A sticky symbol has been placed since the last respin began.
    bool hadStickySymbol = false;

private:
    void placeStickyOverlay(const Ref<SymbolAnimator>& overlay, const Shared<SlotSymbol>& symbol, int row);
    Ref<SceneObject> takeSheen();
    /// Lays the held cell's plate under the overlay, before the overlay moves to its layer.
    void layHeldCell(const Ref<SymbolAnimator>& overlay);
};

} // namespace casino
