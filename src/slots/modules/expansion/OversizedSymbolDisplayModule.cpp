/*
 * Switches the reels between two states. At rest the art of the visible symbols lies on the frame
 * layer and the buffer symbols are hidden; in motion the art is on the reels layer and the buffers
 * show. Loading and a reel's stop set the first state, the start of a spin or reevaluation spin
 * the second.
 */
#include "slots/modules/expansion/OversizedSymbolDisplayModule.h"

#include "core/scene/Layers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Widget.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(OversizedSymbolDisplayModule, SlotModule);

namespace {

/// Only the art that sits on the reels or the frame moves; effects on layers of their own stay where they are.
void moveArt(const Ref<SceneObject>& object, int layer)
{
    // Accepting both layers lets the same test move art there and back.
    if (object->layer() == Layers::ID_SLOT_REELS || object->layer() == Layers::ID_SLOT_FRAME)
        object->setLayer(layer);
}

} // namespace

void OversizedSymbolDisplayModule::setReelsSymbolValues(
    const Shared<SlotReel>& slotReel, bool showNonVisible, int layer)
{
    for (const Shared<SlotSymbol>& symbol : slotReel->visibleSymbols) {
        const Ref<SceneObject> object = symbol->sceneObject();
        if (!object)
            continue;
        for (const Ref<MeshRenderer>& renderer : object->componentsInChildren<MeshRenderer>(Include::Inactive))
            moveArt(renderer->sceneObject(), layer);
        for (const Ref<Widget>& widget : object->componentsInChildren<Widget>(Include::Inactive))
            moveArt(widget->sceneObject(), layer);
    }
    const int count = slotReel->symbolList.count();
    // Works inwards from both ends: with 7 symbols and 2 buffers it takes entries 0 and 6, then 1
    // and 5. The bound on the count keeps a shorter list in range.
    for (int k = 0; k < slotReel->_bufferSymbols && k < count; ++k) {
        for (const Shared<SlotSymbol>& buffer : {slotReel->symbolList[k], slotReel->symbolList[count - 1 - k]}) {
            if (buffer->sceneObject())
                buffer->sceneObject()->setActive(showNonVisible);
        }
    }
}

void OversizedSymbolDisplayModule::setAllReels(bool showNonVisible, int layer)
{
    for (const Shared<SlotReel>& reel : reelGame->engine->getReelArray())
        setReelsSymbolValues(reel, showNonVisible, layer);
}

Routine OversizedSymbolDisplayModule::executeOnBaseGameLoad(Shared<JSON> slotGameStartedData)
{
    setAllReels(false, Layers::ID_SLOT_FRAME);
    co_return;
}

Routine OversizedSymbolDisplayModule::executeOnReelsSpinning()
{
    setAllReels(true, Layers::ID_SLOT_REELS);
    co_return;
}

Routine OversizedSymbolDisplayModule::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    // Only the stopped reel changes; those still turning need their buffer symbols.
    setReelsSymbolValues(stoppedReel, false, Layers::ID_SLOT_FRAME);
    co_return;
}

Routine OversizedSymbolDisplayModule::executeOnReevaluationSpinStart()
{
    setAllReels(true, Layers::ID_SLOT_REELS);
    co_return;
}

} // namespace casino
