/*
 * Caches materials by name in a map that lives as long as the program.
 */
#include "gameplay/colors/BoardMaterials.h"

#include "gameplay/levels/ColorSchemesSettings.h"
#include "platform/render/Material.h"

#include <map>
#include <string>

std::shared_ptr<pr::Material> BoardMaterials::Get(const MaterialData& data) {
    static std::map<std::string, std::shared_ptr<pr::Material>, std::less<>> materials;
    auto it = materials.find(data.Name);
    // The name alone is the key: a later request with another colour gets the first material
    // unchanged.
    if (it != materials.end()) return it->second;
    auto material = std::make_shared<pr::Material>(data.Name, data.Color);
    materials.emplace(data.Name, material);
    return material;
}
