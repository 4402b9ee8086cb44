#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class JSON;

/// One coin of the big slice's pick round. It shows what the server's pick holds; the dialog does what it means.
class BigSlicePickemChoice : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<BigSlicePickemChoice>& type);

    /// Shows a selected pick on the coin the player tapped, and ends once the coin has turned.
    Routine pick(Shared<JSON> data);
    /// Shows a pick that was not made on a coin left untapped, at once.
    void reveal(const Shared<JSON>& data);

    Ref<Animator> animator;
    Ref<SceneObject> bigSlice;
    Ref<Label> plus1X;
    Ref<SceneObject> spin;
    Ref<SceneObject> doubleBet;
    Ref<SceneObject> bigSliceRevealed;
    Ref<Label> plus1XRevealed;
    Ref<SceneObject> spinRevealed;
    Ref<SceneObject> doubleBetRevealed;
    Ref<SceneObject> doubleAllRevealed;
    Ref<SceneObject> coin;
    Ref<SceneObject> doubleAll;
    Ref<SceneObject> plus1Odd;
    Ref<SceneObject> plus1Even;

private:
    using Face = Ref<SceneObject> BigSlicePickemChoice::*;
    /// Modifier key to the face that shows it; a key without a face of its own shows only its text.
    static const OrderedMap<std::string, Face>& pickFaces();
    static const OrderedMap<std::string, Face>& revealFaces();

    static std::string modifierText(const std::string& key, bool isPick);
    void showFace(const OrderedMap<std::string, Face>& faces, const std::string& key);
};

} // namespace casino
