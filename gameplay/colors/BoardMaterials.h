#pragma once

#include <memory>

struct MaterialData;

namespace pr {
class Material;
}

/// The board's shared materials, one per material name for the whole run: every rope and pin
/// coloured from the same scheme entry draws with the same material, so a change to it (the
/// stretch tint, the outline pulse) shows on all of them.
class BoardMaterials {
public:
    /// The material of that name, made with the data's colour the first time it is asked for.
    static std::shared_ptr<pr::Material> Get(const MaterialData& data);
};
