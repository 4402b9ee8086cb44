#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Routine.h"
#include "platform/tween/Ease.h"
#include "slots/data/SlotTypes.h"

namespace casino {

class ReelGame;
class SlotReel;
class SymbolAnimator;
class SymbolInfo;

/// One cell of a reel: a name, and the animator that shows it.
///
/// Of a large symbol only the top left part has an animator, and the other parts pass their requests on to it.
/// SymbolName has the form of the names.
class SlotSymbol : public Counted {
public:
    using AnimateDoneDelegate = Delegate<void(Shared<SlotSymbol>)>;
    using Name = const std::string&;

    explicit SlotSymbol(Ref<ReelGame> reelGame);

    // The rules of names.
    /// Without prefix, size and postfix. A subsymbol's short name follows after ":".
    static std::string getShortNameFromName(Name name);
    /// Without the client's markers.
    static std::string getServerNameFromName(Name name);
    static std::string getShortServerNameFromName(Name name);
    /// The bare stem.
    static std::string getBaseNameFromName(Name name);
    static std::string getNameWithoutSubsymbolFromName(Name name);
    /// Zero for an empty name.
    static Vec2 getWidthAndHeightOfSymbolFromName(Name name);
    static std::string constructNameFromDimensions(Name name, int width, int height, int row = 1, int column = 1);
    static std::string getReplacedName(Name name, const ReplacementMap& normal, const ReplacementMap& mega);
    static bool isBonusSymbolFromName(Name name);
    static bool isWildSymbolFromName(Name name);
    static bool isScatterSymbolFromName(Name name);
    static bool isJackpotSymbolFromName(Name name);
    static bool isBlankSymbolFromName(Name name);
    static bool isMajorFromName(Name name);
    static bool isMinorFromName(Name name);
    static bool isFlattenedSymbolFromName(Name name);
    static bool isLargeSymbolPartFromName(Name name);

    std::string shortName() const { return getShortNameFromName(name); }
    std::string serverName() const { return getServerNameFromName(name); }
    std::string shortServerName() const { return getShortServerNameFromName(name); }
    std::string subsymbolName() const;
    bool isBonusSymbol() const { return isBonusSymbolFromName(name); }
    bool isWildSymbol() const { return isWildSymbolFromName(name); }
    bool isScatterSymbol() const { return isScatterSymbolFromName(name); }
    bool isJackpotSymbol() const { return isJackpotSymbolFromName(name); }
    bool isMajor() const { return isMajorFromName(name); }
    bool isFlattenedSymbol() const { return isFlattenedSymbolFromName(name); }
    bool isOutcomeSymbol() const;

    // Large symbols. Rows and columns count from 1 within the symbol.
    Vec2 getWidthAndHeightOfSymbol() const { return getWidthAndHeightOfSymbolFromName(name); }
    int getRow() const;
    int getColumn() const;
    bool isTop() const;
    bool isBottom() const;
    bool isTallSymbolPart() const;
    bool isMegaSymbolPart() const;
    bool isWhollyOnScreen() const;
    /// The part that owns the animator; none when it lies beyond the reels.
    Shared<SlotSymbol> getAnimatorSymbol() const;
    /// The reel id, layer and index of that part.
    Vec3 getSymbolPositionId() const;
    bool canBeSplit() const;
    /// It will be split when it animates, so each of its parts must be animated by itself.
    bool needsToRepeatAnimationCall() const;
    void splitSymbol();

    // The display.
    /// This cell's own, which the covered parts of a large symbol lack.
    Ref<SymbolAnimator> animator() const;
    /// This cell's own, or else that of its large symbol. The rest of this group asks the same.
    Ref<SymbolAnimator> getAnimator() const;
    bool hasAnimator() const;
    Shared<SymbolInfo> info() const;
    Ref<SceneObject> sceneObject() const;
    Ref<Transform> transform() const;
    Ref<SceneObject> scalingSymbolPart() const;
    bool isAnimating() const;
    bool isAnimatorMutating() const;
    bool isAnimatorDoingSomething() const;
    bool isWildShowing() const;

    void setupSymbol(Name newName, int newIndex, const Ref<SlotReel>& newReel,
        const ReplacementMap& normalReplacementSymbolMap = {}, const ReplacementMap& megaReplacementSymbolMap = {},
        bool allowFlattenedSymbolSwap = true, bool hasReplacementSymbolDataReady = true);
    /// The animator that it had is left as it is.
    void setNameAndAnimator(Name newName, const Ref<SymbolAnimator>& newAnimator);
    /// Takes over another symbol's name and display. Both then share it, until either is cleaned up.
    void transferSymbol(const Shared<SlotSymbol>& newSymbol, int newIndex, const Ref<SlotReel>& newReel);
    /// Lets go of a display that another symbol has taken over.
    void forgetDisplay();
    void changeSymbolReel(int newIndex, const Ref<SlotReel>& newReel);
    /// Draws the symbol that far below its cell, if it has moved or changed.
    void refreshSymbol(float verticalOffset = 0, bool forceRefresh = false);
    /// Gives the animator back to the game. The name stays.
    void cleanUp();

    // Animations. A callback is always called, and at once when there is nothing to play.
    void animateOutcome(const AnimateDoneDelegate& callback = {});
    /// As animateOutcome(), in the look of a won bonus if the symbol has one.
    void animateAcquired(const AnimateDoneDelegate& callback = {});
    void animateAnticipation(const AnimateDoneDelegate& callback = {}, float delay = 0);
    Routine playAndWaitForAnimateOutcome(AnimateDoneDelegate callback = {});
    Routine playAndWaitForAnimateAnticipation(AnimateDoneDelegate callback = {}, float delay = 0);
    void haltAnimation(bool force = false);
    void skipAnimationsThisOutcome();
    void showWild();
    void hideWild();

    /// A large name fills the cells that it covers. What is left of a large symbol that was here falls apart.
    void mutateTo(Name newName, const AnimateDoneDelegate& callback = {}, bool playVfx = true,
        bool skipAnimation = false, bool canRandomSplit = false);
    void mutateToFlattenedVersion(const AnimateDoneDelegate& callback = {}, bool playVfx = false,
        bool skipAnimation = true, bool canRandomSplit = false);
    void mutateToUnflattenedVersion();

    void fadeOutSymbol(float lengthOfFade);
    Routine fadeOutSymbolCoroutine(float duration);
    Routine fadeInSymbolCoroutine(float duration);
    void fadeSymbolOutImmediate();
    void fadeSymbolInImmediate();

    // The moves of cascade games. Speeds are in units a second.
    /// Moves by y.
    Routine tumbleDown(int targetSymbolIndex, float speed, Ease ease, float y, AnimateDoneDelegate onFinish = {});
    /// Moves to y.
    Routine fallDown(int targetSymbolIndex, float speed, Ease ease, float y, AnimateDoneDelegate onFinish = {});
    Routine doTumbleSquashAndSquish();
    Routine plopDown(float seconds, Ease ease, float z, AnimateDoneDelegate onFinish = {});
    Routine raiseUp(float seconds, Ease ease, float z);

    std::string name;
    /// The name to compare with the server's matrix, and a note on how the symbol came to be.
    std::string debugName;
    std::string debug;
    Ref<SlotReel> reel;
    /// The slot in the reel's whole list, buffers included.
    int index = 0;
    /// The row on screen, counted from the top visible cell.
    int visibleSymbolIndex() const;
    Shared<SlotSymbol> subsymbol;
    /// The symbol that carries this one.
    Ref<SlotSymbol> parent;
    Ref<ReelGame> reelGame;

private:
    bool isInItsSlot() const;
    Shared<SlotSymbol> neighbour(int reelsRight, int rowsDown) const;
    List<Shared<SlotSymbol>> partsOnReels() const;
    bool hasTemplateFor(Name symbolName) const;
    std::string templateKeyOf(Name symbolName) const;

    void takeName(Name newName);
    void adoptAnimator(const Ref<SymbolAnimator>& newAnimator);
    void acquireAnimator();
    void placeAnimator();
    void releaseDisplay();
    void showAs(Name newName);
    bool switchToVariant(const char* marker);
    void playWin(const AnimateDoneDelegate& callback, const char* variantMarker);
    void finishMutation(
        Name newName, const AnimateDoneDelegate& callback, bool playVfx, bool animate, bool canRandomSplit);
    void coverCellsWith(Name newName, bool canRandomSplit);
    void breakApart(bool canRandomSplit);
    void splitIntoCells();

    Ref<SymbolAnimator> m_animator;
    /// The animator is this symbol's only until the pool has had it back.
    int animatorLease = 0;
    bool needsRefresh = false;
    float drawnOffset = 0;
};

} // namespace casino
