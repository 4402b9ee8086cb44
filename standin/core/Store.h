#pragma once

#include "standin/core/Prelude.h"

#include <map>

namespace standin {

/// Named documents that outlast the server, one file each. A request works on copies, which are kept or dropped
/// together when it ends.
class Store {
public:
    /// Without a folder the documents live in memory only.
    explicit Store(std::string folder);

    /// The document to read or change; a null node when it is new. The name never comes from outside unchecked.
    DataNode& open(const std::string& name);

    /// Writes what has changed. Throws a Fault when the disk refuses, so that nothing unsaved is acknowledged.
    void commit();
    void rollBack() { working.clear(); }

private:
    DataNode load(const std::string& name) const;
    std::string pathOf(const std::string& name) const;

    std::string folder;
    std::map<std::string, DataNode> saved;
    std::map<std::string, DataNode> working;
};

} // namespace standin
