#include "platform/render/Layers.h"

#include "platform/log/Log.h"

#include <array>
#include <mutex>

namespace pr {
namespace {

struct LayerTable {
    std::mutex mutex;
    std::array<std::string, 32> names{"Default"};
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

} // namespace

int Layers::NameToLayer(std::string_view name) {
    LayerTable& table = Table();
    std::lock_guard lock(table.mutex);
    for (size_t i = 0; i < table.names.size(); ++i)
        if (table.names[i] == name) return static_cast<int>(i);
    for (size_t i = 0; i < table.names.size(); ++i) {
        if (table.names[i].empty() && !name.empty()) {
            table.names[i] = name;
            return static_cast<int>(i);
        }
    }
    Log::Error("No layer is free for \"" + std::string(name) + "\"");
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    LayerTable& table = Table();
    std::lock_guard lock(table.mutex);
    return table.names[static_cast<size_t>(layer)];
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names)
        mask |= MaskOf(NameToLayer(name));
    return mask;
}

} // namespace pr
