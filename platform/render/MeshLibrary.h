#pragma once

#include "platform/render/FlatMesh.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pr {

/// The meshes of the process by name, as configuration and level data name them ("pin_star",
/// "slot_circle_selected"). Filled by explicit calls at start-up; renderers look names up here.
/// Main thread only, like the scene.
class MeshLibrary {
public:
    /// Adds or replaces the mesh known as its name.
    static void Register(std::shared_ptr<const FlatMesh> mesh);
    /// The mesh of that name, or null.
    static std::shared_ptr<const FlatMesh> Find(std::string_view name);
    /// Forgets every mesh (tests start from an empty library).
    static void Clear();
    /// Grows with every change, so holders of a looked-up mesh know when to look again.
    static uint64_t Generation();
};

} // namespace pr
