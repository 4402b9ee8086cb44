/*
 * Shows what one coin of the pick round holds, by switching on a face and a text and then playing
 * an animation. A tapped coin goes through pick() and an untapped one through reveal(), and the
 * two use separate sets of faces. Both decide alike: the first modifier's key chooses the face and
 * text; without modifiers, a multiplier of 2 shows the double bet, and anything else shows the
 * spin. Faces are only switched on here, so a coin is meant to be turned once.
 */
#include "store/mysterygift/bigslice/BigSlicePickemChoice.h"

#include "core/json/JSON.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

namespace casino {

REGISTER_COMPONENT(BigSlicePickemChoice, RuxoCoroutineBehaviour);

void BigSlicePickemChoice::describe(Description<BigSlicePickemChoice>& type)
{
    type.field("animator", &BigSlicePickemChoice::animator)
        .field("bigSlice", &BigSlicePickemChoice::bigSlice)
        .field("plus1X", &BigSlicePickemChoice::plus1X)
        .field("spin", &BigSlicePickemChoice::spin)
        .field("doubleBet", &BigSlicePickemChoice::doubleBet)
        .field("bigSliceRevealed", &BigSlicePickemChoice::bigSliceRevealed)
        .field("plus1XRevealed", &BigSlicePickemChoice::plus1XRevealed)
        .field("spinRevealed", &BigSlicePickemChoice::spinRevealed)
        .field("doubleBetRevealed", &BigSlicePickemChoice::doubleBetRevealed)
        .field("doubleAllRevealed", &BigSlicePickemChoice::doubleAllRevealed)
        .field("coin", &BigSlicePickemChoice::coin)
        .field("doubleAll", &BigSlicePickemChoice::doubleAll)
        .field("plus1Odd", &BigSlicePickemChoice::plus1Odd)
        .field("plus1Even", &BigSlicePickemChoice::plus1Even);
}

const OrderedMap<std::string, BigSlicePickemChoice::Face>& BigSlicePickemChoice::pickFaces()
{
    // Each entry points to a member of the class, not to an object, so one table built on first
    // use serves every coin. A null entry marks a known key that has only text.
    static const OrderedMap<std::string, Face> faces = {
        {"big_slice", &BigSlicePickemChoice::bigSlice},
        {"big_slice_new_one", &BigSlicePickemChoice::bigSlice},
        {"plus_1_all", nullptr},
        {"double_up", &BigSlicePickemChoice::doubleAll},
        {"plus_1_even_new_one", &BigSlicePickemChoice::plus1Even},
        {"plus_1_odd_new_one", &BigSlicePickemChoice::plus1Odd},
    };
    return faces;
}

const OrderedMap<std::string, BigSlicePickemChoice::Face>& BigSlicePickemChoice::revealFaces()
{
    static const OrderedMap<std::string, Face> faces = {
        {"big_slice", &BigSlicePickemChoice::bigSliceRevealed},
        {"big_slice_new_one", &BigSlicePickemChoice::bigSliceRevealed},
        {"plus_1_all", nullptr},
        {"double_up", &BigSlicePickemChoice::doubleAllRevealed},
        {"plus_1_even_new_one", nullptr},
        {"plus_1_odd_new_one", nullptr},
    };
    return faces;
}

std::string BigSlicePickemChoice::modifierText(const std::string& key, bool isPick)
{
    // The three plus-one keys share one text, whichever wedges they raise.
    if (key == "plus_1_all" || key == "plus_1_even_new_one" || key == "plus_1_odd_new_one")
        return Localize::textUpper("plus_{0}_X", 1);
    if (key == "double_up")
        return Localize::textUpper(isPick ? "Double\nAll" : "Double All", 1);
    // Other keys, such as big_slice, get an empty text: the label is still switched on, but shows
    // nothing beside the face.
    return {};
}

void BigSlicePickemChoice::showFace(const OrderedMap<std::string, Face>& faces, const std::string& key)
{
    const Face* face = faces.find(key);
    // The order of the tests matters: an unknown key gives no entry, a text-only key gives a null
    // member pointer that must not be followed, and the last test skips a face this coin's
    // template left unset.
    if (face && *face && this->**face)
        (this->**face)->setActive(true);
}

Routine BigSlicePickemChoice::pick(Shared<JSON> data)
{
    // Here the modifiers are objects that hold a key_name, while reveal() reads the same field as
    // plain strings. The two kinds of pick cannot be swapped between the methods.
    const List<Shared<JSON>> modifiers = data->getJsonArray("modifiers");
    if (!modifiers.empty()) {
        // Only the first modifier has a face; the dialog plays them all.
        const std::string key = modifiers[0]->getString("key_name");
        showFace(pickFaces(), key);
        plus1X->setText(modifierText(key, true));
        plus1X->sceneObject()->setActive(true);
    } else if (data->getLong("multiplier") == 2) {
        doubleBet->setActive(true);
    } else {
        spin->setActive(true);
    }
    animator->play("Reveal");
    // The length is read a frame after play(), once the animator has moved on to the new state, so
    // that the wait fits the turn.
    co_yield nextFrame;
    co_yield WaitSeconds{animator->currentLength()};
}

void BigSlicePickemChoice::reveal(const Shared<JSON>& data)
{
    const List<std::string> modifiers = data->getStringArray("modifiers");
    if (!modifiers.empty()) {
        showFace(revealFaces(), modifiers[0]);
        plus1XRevealed->setText(modifierText(modifiers[0], false));
        plus1XRevealed->sceneObject()->setActive(true);
    } else if (data->getLong("multiplier") == 2) {
        doubleBetRevealed->setActive(true);
    } else {
        spinRevealed->setActive(true);
    }
    animator->play("Revealed");
}

} // namespace casino
