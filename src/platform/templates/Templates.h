#pragma once

#include "platform/scene/SceneObject.h"

namespace platform {
class DataNode;
}

/// Templates are JSON resources that describe a tree of objects; docs/templates.md has the format.
namespace platform::Templates {

/// The template at that resource path, built once and ready for instantiate(). Empty if there is none. A broken one
/// is empty too, and logs one error that names the file and the place.
Ref<SceneObject> load(const std::string& path);

/// The templates written inside the one loaded from that path (`"template": true`), which its components keep to copy
/// at run time, such as a bonus's banner or a burst over a cell. Empty for one not loaded.
List<Ref<SceneObject>> heldBy(const std::string& path);

/// Builds a template that has no file. Its root gets the last part of the name.
Ref<SceneObject> build(const std::string& name, const DataNode& description);

/// Forgets every loaded template whose path starts so. Copies are not affected, but handles to the templates go dead.
void unload(const std::string& pathPrefix);

} // namespace platform::Templates
