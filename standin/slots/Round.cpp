/*
 * Drops a generator's forced order once it has played, and lists its name once.
 */
#include "standin/slots/Round.h"

#include "standin/slots/Generator.h"

namespace standin {

void Round::markPlayed(const Generator& generator)
{
    forced.remove(&generator);
    if (!played.contains(generator.name))
        played.push_back(generator.name);
}

} // namespace standin
