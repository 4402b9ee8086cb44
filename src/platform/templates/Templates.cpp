/*
 * Passes template requests on to TemplateBuilder; for load and build, a Fault thrown on the way
 * becomes one logged error and an empty handle.
 */
#include "platform/templates/Templates.h"

#include "platform/base/Log.h"
#include "platform/templates/TemplateBuilder.h"

namespace platform::Templates {

template <typename Build>
static Ref<SceneObject> orLogged(const std::string& path, Build build)
{
    try {
        // Just a Fault is caught here; an exception of another type still reaches the caller.
        return build();
    } catch (const Fault& fault) {
        logError("The template \"" + path + "\" is broken: " + fault.what());
        return nullptr;
    }
}

Ref<SceneObject> load(const std::string& path)
{
    return orLogged(path, [&] { return TemplateBuilder::load(path); });
}

Ref<SceneObject> build(const std::string& name, const DataNode& description)
{
    // The builder takes a shared document, so a new node is made from the caller's.
    return orLogged(name, [&] { return TemplateBuilder::build(name, makeShared<DataNode>(description)); });
}

List<Ref<SceneObject>> heldBy(const std::string& path)
{
    return TemplateBuilder::heldBy(path);
}

void unload(const std::string& pathPrefix)
{
    TemplateBuilder::unload(pathPrefix);
}

} // namespace platform::Templates
