#pragma once

// The routines live in the platform; this keeps the game's includes of them working.
#include "platform/routines/RuxoAnimationWaits.h"
