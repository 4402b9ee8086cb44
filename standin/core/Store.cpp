/*
 * Hands out working copies of named documents and saves the changed ones at commit. A document
 * goes from disk or saved into working, and enters saved only once its write has succeeded.
 */
#include "standin/core/Store.h"

#include "platform/base/Files.h"
#include "standin/core/Content.h"

namespace standin {

Store::Store(std::string folder)
    : folder(std::move(folder))
{
}

DataNode& Store::open(const std::string& name)
{
    if (const auto opened = working.find(name); opened != working.end())
        return opened->second;
    const auto known = saved.find(name);
    // The reference holds until commit or rollBack clears working; opening other documents does
    // not move it.
    return working.emplace(name, known != saved.end() ? known->second : load(name)).first->second;
}

DataNode Store::load(const std::string& name) const
{
    // A damaged file throws: taken for a new document, it would be overwritten.
    return !folder.empty() && Files::exists(pathOf(name)) ? readDataFile(pathOf(name)) : DataNode();
}

void Store::commit()
{
    // A null document that was merely opened makes no file. One just loaded from disk is not in
    // saved yet, so its first commit writes it back even if unchanged.
    for (auto& [name, document] : working) {
        const auto known = saved.find(name);
        if (known == saved.end() ? document.isNull() : known->second == document)
            continue;
        if (!folder.empty() && !Files::write(pathOf(name), document.toText()))
            throw Fault("Could not write " + pathOf(name));
        saved[name] = std::move(document);
    }
    working.clear();
}

std::string Store::pathOf(const std::string& name) const
{
    const auto path = Files::pathInside(folder, name + ".json");
    if (!path)
        throw Fault("Not a document name: " + name);
    return *path;
}

} // namespace standin
