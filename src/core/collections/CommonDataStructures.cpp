/*
 * Builds a parameter table from a flat list of alternating names and values, and destroys objects
 * or components that are still there.
 */
#include "core/collections/CommonDataStructures.h"

#include "platform/base/Value.h"
#include "platform/scene/SceneObject.h"

namespace casino {

std::optional<OrderedMap<std::string, Value>> CommonDataStructures::hash(const List<Value>& args)
{
    // Checked first so that args[i + 1] is always in range. An empty list passes and gives an
    // empty table, not none.
    if (args.count() % 2 != 0) {
        logError("Tween Error: Hash requires an even number of arguments!");
        return std::nullopt;
    }

    OrderedMap<std::string, Value> table;
    for (int i = 0; i < args.count(); i += 2)
        table.add(args[i].as<std::string>(), args[i + 1]);
    return table;
}

void CommonDataStructures::selfDestructObject(const Ref<SceneObject>& obj)
{
    if (obj)
        destroy(obj);
}

void CommonDataStructures::selfDestructObject(const Ref<Component>& obj)
{
    if (obj)
        destroy(obj);
}

} // namespace casino
