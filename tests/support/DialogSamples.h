#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/base/Reset.h"
#include "tests/support/GameTest.h"

namespace casino {

/// Opens a dialog whose row's sample arguments cannot, starting from the lobby.
using DialogSample = void (*)(GameTest& game);

/// By dialog type.
inline OrderedMap<std::string, DialogSample>& dialogSamples()
{
    static OrderedMap<std::string, DialogSample> samples;
    return samples;
}

#define REGISTER_DIALOG_SAMPLE(key, ...)                                                                               \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(dialogSample) = ::casino::dialogSamples().add(key, __VA_ARGS__)

/// Plays a dialog that opens on a game with no way out, from its sample, to the end at which it offers one, as a
/// player would; the back key must then leave it.
using DialogGame = void (*)(GameTest& game);

/// By dialog type.
inline OrderedMap<std::string, DialogGame>& dialogGames()
{
    static OrderedMap<std::string, DialogGame> games;
    return games;
}

#define REGISTER_DIALOG_GAME(key, ...)                                                                                 \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(dialogGame) = ::casino::dialogGames().add(key, __VA_ARGS__)

} // namespace casino
