#pragma once

#include "sdk/coroutines/Coroutines.h"

/// The bridges between custom coroutines and the engine's routines. Main thread only.
namespace sdk::EngineCoroutines {

/// An adapter that lets custom coroutines yield the engine's waits.
std::shared_ptr<ICoroutineAdapter> CreateAdapter();

/// An engine routine that begins the given one on the runner, and ends when it has finished.
platform::Routine ToEngine(std::shared_ptr<Coroutines> coroutines, Coroutine routine);

} // namespace sdk::EngineCoroutines
