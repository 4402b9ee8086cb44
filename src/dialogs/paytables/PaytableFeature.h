#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
}

namespace casino {

class LobbyGame;

/// The pay-table page of what the lobby gives a machine beside its reels: the jackpots that its spins play for, or the
/// gift or wheel that a spin at its minimum bet may bring. A machine with one of them has a page list of its own, made
/// from its data, with this page after its bonus games.
class PaytableFeature : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PaytableFeature>& type);

    enum class Kind { NONE, JACKPOTS, MYSTERY_GIFT, BIG_SLICE };
    static Kind kindOf(const LobbyGame& game);
    /// The page's title in the dialog's subhead.
    static std::string titleKeyOf(const LobbyGame& game, Kind kind);
    /// Whether the machine's spins play for a single jackpot, which the page names in the singular.
    static bool hasOneJackpot(const LobbyGame& game);

protected:
    void onStart() override;

private:
    void show(const LobbyGame& game, Kind kind);

    Ref<RichText> title;
    Ref<RichText> description;
    Ref<RichText> rows;
    /// One picture for each kind, in the order of `Kind` from the jackpots.
    List<Ref<SceneObject>> pictures;
};

} // namespace casino
