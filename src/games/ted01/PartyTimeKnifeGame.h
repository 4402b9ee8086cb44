#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class ClipPlayer;
class Label;
} // namespace platform

namespace casino {

/// The party's knife game: Teddy stabs between the fingers on the table, then misses or hits, shows the result for a
/// second and tells the caller which. It shows the credits that the party has carried so far.
class PartyTimeKnifeGame : public Component {
public:
    static void describe(Description<PartyTimeKnifeGame>& type);

    static constexpr float RESULT_SECONDS = 1;

    void doMiss();
    void doMissResult(Delegate<void(bool)> callback);
    void doStabResult(Delegate<void(bool)> callback);

    void reset();
    void loop();
    void miss();
    void stab();
    void stopAll();

    Ref<ClipPlayer> tedAnimation;
    Ref<ClipPlayer> tableStab1;
    Ref<ClipPlayer> tableStab2;
    Ref<ClipPlayer> tableStab3;
    Ref<ClipPlayer> indexFinger;
    Ref<ClipPlayer> stabArea;
    Ref<Label> winLabel;
    Ref<Label> resultSurvivedLabel;
    Ref<Label> resultStabbedLabel;
    Delegate<void(bool)> postGameCallback;

protected:
    void onStart() override;

private:
    Routine loopThenMiss();
    Routine loopThenStab();
    List<Ref<ClipPlayer>> props() const;
    static void playAtSpeed(const Ref<ClipPlayer>& player, const std::string& clip, float speed);
    static float lengthOf(const Ref<ClipPlayer>& player, const std::string& clip);
    Routine showResult(Ref<Label> label, bool stabbed);
};

} // namespace casino
