/*
 * Keeps named builders in a map and runs one to make an object tree on demand. Both Instantiate
 * overloads go through Build, which looks the name up, creates the root, places it if asked and
 * then lets the builder fill it, all inside one construction scope.
 */
#include "platform/scene/TemplateRegistry.h"

#include "platform/log/Log.h"
#include "platform/scene/ConstructionScope.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <exception>
#include <fmt/format.h>

namespace pr {

void TemplateRegistry::Register(std::string name, TemplateBuilder builder) {
    if (_builders.contains(name)) Log::Warning(fmt::format("the template \"{}\" was registered again", name));
    _builders[std::move(name)] = std::move(builder);
}

bool TemplateRegistry::Has(std::string_view name) const { return _builders.contains(name); }

GameObject* TemplateRegistry::Instantiate(std::string_view name, Transform* parent) {
    return Build(name, parent, nullptr, nullptr);
}

GameObject* TemplateRegistry::Instantiate(std::string_view name, Transform* parent, const Vector3& position,
                                          const Quaternion& rotation) {
    return Build(name, parent, &position, &rotation);
}

GameObject* TemplateRegistry::Build(std::string_view name, Transform* parent, const Vector3* position,
                                    const Quaternion* rotation) {
    // The map's transparent comparator lets a string_view be looked up without making a string.
    auto builder = _builders.find(name);
    if (builder == _builders.end()) {
        Log::Error(fmt::format("cannot instantiate \"{}\": no such template is registered", name));
        return nullptr;
    }
    // Opened before the root exists and held until the function returns, so it also covers the
    // cleanup after a failed builder.
    ConstructionScope construction(_lifecycle);
    GameObject& root = GameObject::Create(std::string(name), parent);
    // Placed before the builder runs, so the builder already sees the final placement. Position
    // and rotation come together or not at all, hence the single check.
    if (position) root.GetTransform().SetPositionAndRotation(*position, *rotation);
    try {
        builder->second(root);
    } catch (const std::exception& error) {
        Log::Exception(fmt::format("building the template \"{}\" failed: {}", name, error.what()));
        // Never half-built: the partial tree goes before any of it wakes.
        _lifecycle.DestroyNow(root);
        return nullptr;
    }
    return &root;
}

GameObject* Instantiate(std::string_view templateName, Transform* parent) {
    return SceneManager::Current().Templates().Instantiate(templateName, parent);
}

} // namespace pr
