/*
 * Reads the type name that a mutation record carries, empty if the JSON has none.
 */
#include "slots/data/mutations/MutationBase.h"

#include "core/json/JSON.h"

namespace casino {

MutationBase::MutationBase(const Shared<JSON>& mutation)
    : type(mutation->getString("type", ""))
{
}

} // namespace casino
