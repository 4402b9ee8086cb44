#include "games/wow04/Wow04BonusWheel.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Wow04BonusWheel, ChallengeGame);

} // namespace casino
