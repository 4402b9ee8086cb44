/*
 * Gives typed pick items access to the state of the pick item they sit beside. Names and flags are
 * read and written there and not copied here, so several accessors on one item agree.
 */
#pragma once

#include "bonus/modular/PickingGameBasePickItem.h"

namespace casino {

/// The base of the typed pick items, which sit beside a pick item and show what a module writes into them.
class PickingGameBasePickItemAccessor : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PickingGameBasePickItemAccessor>& type);

    virtual void init(Ref<SceneObject> roundTarget);

    // Like the getters below, this returns a reference into the pick item, so it needs
    // basePickItem to be set and is valid only while that item lives.
    const Ref<SceneObject>& pickButton() const { return basePickItem->pickButton; }
    const Ref<Animator>& pickAnimator() const { return basePickItem->pickAnimator; }
    const std::string& soundMappingPrefix() const { return basePickItem->soundMappingPrefix; }
    const std::string& voMappingPrefix() const { return basePickItem->voMappingPrefix; }
    const std::string& BAD_REVEAL_SOUND() const { return basePickItem->BAD_REVEAL_SOUND; }
    const std::string& BAD_REVEAL_VO() const { return basePickItem->BAD_REVEAL_VO; }
    const std::string& REVEAL_ANIMATION() const { return basePickItem->REVEAL_ANIMATION; }
    // Writes to the shared item, so the last name set before a reveal is the one that plays.
    void setREVEAL_ANIMATION(std::string name) { basePickItem->REVEAL_ANIMATION = std::move(name); }
    const std::string& REVEAL_ANIMATION_GRAY() const { return basePickItem->REVEAL_ANIMATION_GRAY; }
    void setREVEAL_ANIMATION_GRAY(std::string name) { basePickItem->REVEAL_ANIMATION_GRAY = std::move(name); }
    bool isRevealed() const { return basePickItem->isRevealed; }

    void pickItemPressed(Ref<SceneObject> pickObject) { basePickItem->pickItemPressed(std::move(pickObject)); }
    void setClickable(bool isClickable) { basePickItem->setClickable(isClickable); }
    Routine revealPick(Shared<ModularChallengeGameOutcomeEntry> pick);
    Routine revealLeftover(Shared<ModularChallengeGameOutcomeEntry> leftover);

    // Taken from the template, or filled in by onCreate or init.
    Ref<PickingGameBasePickItem> basePickItem;

protected:
    void onCreate() override;
};

} // namespace casino
