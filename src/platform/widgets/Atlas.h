#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/widgets/SpriteImage.h"

namespace platform {

class DataNode;
class Material;

/// A table of sprite names. Most sprites need none of their own: see imageNamed().
class Atlas : public Counted {
public:
    /// From an object of names, or the path of a content file that holds one.
    static Shared<Atlas> fromData(const FieldSource& source);
    /// The one atlas of a content file; a Fault if there is none.
    static Shared<Atlas> find(const std::string& path);

    /// What a name stands for: its entry in `atlas`, which may be empty, else its entry in the files of
    /// content/sprites, else the texture of that name.
    static SpriteImage imageNamed(const std::string& name, const Shared<Atlas>& atlas = nullptr);

    /// Null when this atlas, or its replacement, does not list the name.
    const SpriteImage* sprite(const std::string& name) const;
    List<std::string> spriteNames() const;

    std::string name;
    /// Makes this a reference to another atlas.
    Shared<Atlas> replacement;
    /// For its sprites that have none of their own.
    Shared<Material> spriteMaterial;
    OrderedMap<std::string, SpriteImage> sprites;

private:
    static const Atlas& common();
    void read(const std::string& origin, const DataNode& table);
};

} // namespace platform
