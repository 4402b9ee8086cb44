#pragma once

#include "core/Prelude.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace casino {

/// What a machine's scene is handed to a walk with: the machine's key, its record, the part (a class of its record,
/// such as "base_game", or one of `also`) and a copy of its scene, made under a shelf that is never active.
using MachineSceneVisit = std::function<void(
    const std::string& key, const DataNode& record, const std::string& part, const Ref<SceneObject>& copy)>;

/// Walks every machine's scenes: for each record under `machines/`, the parts named in `also` (scenes that every
/// machine has, such as its big wins) and then each part of its `classes`, each built from the record, copied once,
/// visited and destroyed. A scene that does not build fails the walk, since a player would meet it first.
inline void forEachMachineScene(const List<std::string>& also, const MachineSceneVisit& visit)
{
    const auto shelf = SceneObject::create();
    shelf->setActive(false);
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        ASSERT_TRUE(record) << key;
        List<std::string> parts = also;
        for (const auto& [part, className] : record->get("classes").members())
            parts.push_back(part);
        for (const std::string& part : parts) {
            const Ref<SceneObject> original = Templates::load("machines/" + key + "/" + part);
            EXPECT_TRUE(original) << key << "/" << part;
            if (!original)
                continue;
            const Ref<SceneObject> copy = instantiate(original, shelf->transform());
            visit(key, *record, part, copy);
            destroyNow(copy);
        }
    }
}

} // namespace casino
