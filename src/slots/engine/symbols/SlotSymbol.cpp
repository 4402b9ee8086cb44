// A symbol's hold on its animator, and its place on the reel.

#include "slots/engine/symbols/SlotSymbol.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/base/Strings.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/engine/symbols/SymbolName.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotModule.h"

namespace casino {

namespace {

/// How far in front of its carrier a subsymbol lies.
constexpr float SUBSYMBOL_DEPTH = 0.05f;

/// Blanks, and placeholders whose replacement is still to come, need no art.
bool mayGoUnseen(const std::string& name)
{
    return SlotSymbol::isBlankSymbolFromName(name) || SlotSymbol::getBaseNameFromName(name).starts_with("RP");
}

} // namespace

SlotSymbol::SlotSymbol(Ref<ReelGame> reelGame)
    : reelGame(std::move(reelGame))
{
}

int SlotSymbol::visibleSymbolIndex() const
{
    // With 2 buffer symbols, index 2 is row 0 and index 1 is row -1, above the visible cells. The
    // reel must be set.
    return index - reel->_bufferSymbols;
}

Ref<SymbolAnimator> SlotSymbol::animator() const
{
    // Animators are pooled, so the pointer alone does not prove ownership. Once the lease number
    // has moved on, the animator may be showing another symbol, and this one counts as having
    // none.
    return m_animator && m_animator->lease() == animatorLease ? m_animator : nullptr;
}

Ref<SymbolAnimator> SlotSymbol::getAnimator() const
{
    if (const Ref<SymbolAnimator> own = animator())
        return own;
    const Shared<SlotSymbol> owner = getAnimatorSymbol();
    return owner ? owner->animator() : nullptr;
}

bool SlotSymbol::hasAnimator() const
{
    return static_cast<bool>(getAnimator());
}

Shared<SymbolInfo> SlotSymbol::info() const
{
    const Ref<SymbolAnimator> shown = getAnimator();
    // Null when neither this cell nor its large symbol has an animator, so callers test
    // hasAnimator() or the result first.
    return shown ? shown->info : nullptr;
}

Ref<SceneObject> SlotSymbol::sceneObject() const
{
    const Ref<SymbolAnimator> shown = getAnimator();
    return shown ? shown->sceneObject() : nullptr;
}

Ref<Transform> SlotSymbol::transform() const
{
    const Ref<SymbolAnimator> shown = getAnimator();
    return shown ? shown->transform() : nullptr;
}

Ref<SceneObject> SlotSymbol::scalingSymbolPart() const
{
    const Ref<SymbolAnimator> shown = getAnimator();
    return shown ? shown->scalingSymbolPart : nullptr;
}

bool SlotSymbol::isAnimating() const
{
    const Ref<SymbolAnimator> shown = getAnimator();
    return shown && shown->isAnimating();
}

bool SlotSymbol::isAnimatorMutating() const
{
    const Ref<SymbolAnimator> shown = getAnimator();
    return shown && shown->isMutating();
}

bool SlotSymbol::isAnimatorDoingSomething() const
{
    const Ref<SymbolAnimator> shown = getAnimator();
    return shown && shown->isDoingSomething();
}

bool SlotSymbol::isWildShowing() const
{
    const Ref<SymbolAnimator> shown = getAnimator();
    return shown && shown->isWildShowing();
}

bool SlotSymbol::hasTemplateFor(Name symbolName) const
{
    // Asks for the top left part whichever part is named, since that is the part that gets an
    // animator.
    return static_cast<bool>(reelGame->findSymbolInfo(SymbolName(symbolName).partAt(1, 1).sizedStem(), false));
}

std::string SlotSymbol::templateKeyOf(Name symbolName) const
{
    // From the most exact look to the plainest.
    const std::string exact = getNameWithoutSubsymbolFromName(symbolName);
    if (reelGame->findSymbolInfo(exact, false))
        return exact;
    const std::string sizedStem = SymbolName(exact).sizedStem();
    // The last fallback is returned without a lookup, so the key may have no template.
    // acquireAnimator() deals with that case.
    return reelGame->findSymbolInfo(sizedStem, false) ? sizedStem : SymbolName::withoutMarkers(sizedStem);
}

void SlotSymbol::setupSymbol(Name newName, int newIndex, const Ref<SlotReel>& newReel,
    const ReplacementMap& normalReplacementSymbolMap, const ReplacementMap& megaReplacementSymbolMap,
    bool allowFlattenedSymbolSwap, bool hasReplacementSymbolDataReady)
{
    const std::string replaced = hasReplacementSymbolDataReady
        ? getReplacedName(newName, normalReplacementSymbolMap, megaReplacementSymbolMap)
        : newName;

    // Gives back the old animator and leaves any carrier before the new cell is set. The new name
    // is already a local copy by now.
    cleanUp();
    index = newIndex;
    reel = newReel;
    debugName = replaced;
    drawnOffset = 0;

    // A name that changes when its client markers are removed already asks for a certain look, so
    // it is not flattened.
    const bool mayFlatten = allowFlattenedSymbolSwap && reelGame->isGameUsingOptimizedFlattenedSymbols()
        && getServerNameFromName(replaced) == replaced;
    const std::string flattened =
        mayFlatten ? SymbolName(replaced).withMarker(SymbolName::FLATTENED_MARKER).text() : "";
    // Falls back to the plain name when there is no flattened art. debugName keeps the plain name
    // in both cases.
    takeName(mayFlatten && hasTemplateFor(flattened) ? flattened : replaced);

    // Modules run last, so they see the symbol with its name, animator and subsymbol in place.
    for (const auto& module : reelGame->modulesThat(&SlotModule::needsToExecuteAfterSymbolSetup, this))
        module->executeAfterSymbolSetup(this);
}

void SlotSymbol::takeName(Name newName)
{
    // Callers must have released the old display first: a former subsymbol is not cleaned up here,
    // and it would stay if the new name carries none.
    name = newName;
    acquireAnimator();
    placeAnimator();

    const std::string carried = subsymbolName();
    if (carried.empty())
        return;
    subsymbol = makeShared<SlotSymbol>(reelGame);
    subsymbol->parent = this;
    subsymbol->debugName = carried;
    subsymbol->drawnOffset = drawnOffset;
    // The reel must be set before takeName(), which needs it to fetch and place the animator. That
    // call repeats these steps for a subsymbol within the subsymbol.
    subsymbol->changeSymbolReel(index, reel);
    subsymbol->takeName(carried);
}

void SlotSymbol::acquireAnimator()
{
    const SymbolName parts(name);
    // The covered parts of a large symbol stop here and later borrow the top left part's animator
    // through getAnimator().
    if (parts.stem.empty() || !parts.isTopLeft() || containsText(parts.stem, SymbolName::NO_ANIMATOR_MARKER))
        return;

    const std::string key = templateKeyOf(name);
    adoptAnimator(reelGame->getSymbolInstance(key, reel ? reel->reelID : -1, false));
    // Reported only if the key has no template at all. A known symbol for which the game returned
    // no instance passes silently.
    if (!m_animator && reel && !mayGoUnseen(key) && !reelGame->findSymbolInfo(key, false))
        reel->reportUnknownSymbol(key);
}

void SlotSymbol::adoptAnimator(const Ref<SymbolAnimator>& newAnimator)
{
    m_animator = newAnimator;
    if (m_animator) {
        // The lease is noted at the moment of adoption; animator() compares against this number
        // from then on.
        animatorLease = m_animator->lease();
        m_animator->bindTo(this);
    }
}

void SlotSymbol::placeAnimator()
{
    // Cleared even if there is nothing to place, so that a covered part is not tried again on each
    // refresh.
    needsRefresh = false;
    const Ref<SymbolAnimator> own = animator();
    const Ref<SceneObject> root = own && reel ? reel->getReelSceneObject() : nullptr;
    if (!root)
        return;

    const Ref<Transform>& placed = own->transform();
    if (placed->parent() != root->transform())
        own->attachTo(root);

    own->setPositioning(reel->getSymbolPositionForSymbolAtIndex(index, drawnOffset));
    SlotReel::adjustDepthOfSymbolAnimatorAtSymbolIndex(
        own, own->info, index, reel->reelID, reelGame->isLayeringSymbolsByDepth, reelGame->isLayeringSymbolsByReel);
    // Comes after the position and depth steps and builds on their result: a z of -1 becomes
    // -1.05, just in front of the carrier.
    if (parent)
        placed->setLocalPosition(placed->localPosition() - Vec3{0, 0, SUBSYMBOL_DEPTH});
}

void SlotSymbol::showAs(Name newName)
{
    // The argument is a reference and may point into the subsymbol that releaseDisplay() drops, so
    // it is copied first.
    const std::string nextName = newName;
    const Ref<SceneObject> before = animator() ? animator()->sceneObject() : nullptr;
    const bool wasShown = static_cast<bool>(before);
    const int layer = wasShown ? before->layer() : 0;
    const Ref<Transform> holder = wasShown ? before->transform()->parent() : nullptr;
    // The old art's own offset is taken out, so that it does not carry over to the new art. A y of
    // 3.2 with an offset of 0.2 is kept as 3.0.
    const Vec3 position =
        wasShown ? before->transform()->localPosition() - animator()->info->positioning : Vec3::zero();

    releaseDisplay();
    takeName(nextName);

    const Ref<SymbolAnimator> after = animator();
    if (!wasShown || !after)
        return;

    // A cascade moves its symbols itself, so their cells do not say where they are.
    if (reelGame->isTumbleGame || !reel) {
        after->transform()->setParent(holder, Keep::Local);
        after->setPositioning(position);
    }
    if (!after->info->keepObjectLayeringOnMutateTo)
        CommonSceneObject::setLayerRecursively(after->sceneObject(), layer);
}

void SlotSymbol::setNameAndAnimator(Name newName, const Ref<SymbolAnimator>& newAnimator)
{
    name = newName;
    debugName = newName;
    adoptAnimator(newAnimator);
}

void SlotSymbol::transferSymbol(const Shared<SlotSymbol>& newSymbol, int newIndex, const Ref<SlotReel>& newReel)
{
    name = newSymbol->name;
    debugName = newSymbol->debugName;
    debug = newSymbol->debug;
    drawnOffset = newSymbol->drawnOffset;
    parent = newSymbol->parent;
    subsymbol = newSymbol->subsymbol;
    // The shared subsymbol must point to its new carrier, or its own cleanUp() would not clear
    // this symbol's reference to it.
    if (subsymbol)
        subsymbol->parent = this;
    adoptAnimator(newSymbol->animator());

    changeSymbolReel(newIndex, newReel);
    if (!reel)
        logError("No reel set for symbol!");
}

void SlotSymbol::forgetDisplay()
{
    // Nothing goes back to the pool here, unlike in releaseDisplay(), because the symbol that took
    // over still shows the animator.
    m_animator = nullptr;
    subsymbol = nullptr;
}

void SlotSymbol::changeSymbolReel(int newIndex, const Ref<SlotReel>& newReel)
{
    index = newIndex;
    reel = newReel;
    // Only marks the symbol; the animator moves at the next refreshSymbol().
    needsRefresh = true;
    if (subsymbol)
        subsymbol->changeSymbolReel(newIndex, newReel);
}

void SlotSymbol::refreshSymbol(float verticalOffset, bool forceRefresh)
{
    if (!reel) {
        logError("This symbol's reel was null!");
        return;
    }
    if (!needsRefresh && !forceRefresh && verticalOffset == drawnOffset)
        return;

    // A forced refresh is also a second chance to get an animator, for instance after its lease
    // has ended.
    if (forceRefresh && !animator())
        acquireAnimator();
    drawnOffset = verticalOffset;
    placeAnimator();
    if (subsymbol)
        subsymbol->refreshSymbol(verticalOffset, forceRefresh);
}

void SlotSymbol::releaseDisplay()
{
    // The subsymbol is detached before its cleanUp(), so the two symbols do not clean each other
    // up in a circle.
    if (const Shared<SlotSymbol> carried = std::exchange(subsymbol, nullptr))
        carried->cleanUp();

    // Goes through the lease check, so an animator shared after transferSymbol() is given back
    // once, by whichever symbol is cleaned up first.
    const Ref<SymbolAnimator> own = animator();
    m_animator = nullptr;
    if (own && reelGame) {
        own->endLease();
        reelGame->releaseSymbolInstance(own);
    }
}

void SlotSymbol::cleanUp()
{
    // The carrier may hold the last reference to this symbol, and clearing it below would
    // otherwise destroy the object in the middle of its own method.
    const Shared<SlotSymbol> keptAlive = this;
    debug.clear();
    releaseDisplay();
    // The carrier is cleared only if it still holds this very symbol, as it may have been given
    // another one.
    if (const Ref<SlotSymbol> carrier = std::exchange(parent, nullptr); carrier && carrier->subsymbol == this)
        carrier->subsymbol = nullptr;
}

} // namespace casino
