/*
 * Keeps one process-wide map from mesh names to shared meshes, with a counter raised when a mesh
 * is registered or the map is cleared. Holders compare it with a stored value to notice a stale
 * lookup.
 */
#include "platform/render/MeshLibrary.h"

#include <map>

namespace pr {

namespace {
struct Library {
    std::map<std::string, std::shared_ptr<const FlatMesh>, std::less<>> meshes;
    // Starts at 1, so a holder's initial 0 never matches and forces a first lookup.
    uint64_t generation = 1;
};

Library& TheLibrary() {
    static Library library;
    return library;
}
} // namespace

void MeshLibrary::Register(std::shared_ptr<const FlatMesh> mesh) {
    if (!mesh) return;
    Library& library = TheLibrary();
    library.meshes[mesh->Name()] = std::move(mesh);
    ++library.generation;
}

std::shared_ptr<const FlatMesh> MeshLibrary::Find(std::string_view name) {
    const Library& library = TheLibrary();
    auto it = library.meshes.find(name);
    return it == library.meshes.end() ? nullptr : it->second;
}

void MeshLibrary::Clear() {
    Library& library = TheLibrary();
    library.meshes.clear();
    ++library.generation;
}

uint64_t MeshLibrary::Generation() { return TheLibrary().generation; }

} // namespace pr
