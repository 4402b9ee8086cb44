#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class LobbyGame;
class LobbyOption;

/// A tile that shows one lobby option and passes taps on to it.
class LobbyOptionButton : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<LobbyOptionButton>& type);

    static constexpr int NO_PAGE = -1;

    /// A size of 0 keeps the template's.
    virtual void setup(Shared<LobbyOption> newOption, int newPage, float width, float height);

    void setup(Shared<LobbyOption> newOption, float width = 0, float height = 0)
    {
        setup(newOption, NO_PAGE, width, height);
    }
    virtual void setupLTL(Shared<LobbyOption> forOption) {}
    virtual void refresh() {}

    virtual void OnClick();
    void setSelectable(bool isSelectable);
    void enableSlotMachineBaseMesh(bool bEnable);

    int page = NO_PAGE;
    Shared<LobbyOption> option;

protected:
    /// None for a tile that shows no machine.
    Shared<LobbyGame> game() const;
};

} // namespace casino
