#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace pr {

class GameObject;
class Lifecycle;
class Transform;

/// Fills the root of a new copy of a template with its components and children.
using TemplateBuilder = std::function<void(GameObject& root)>;

/// Templates: named builders that make an object tree on demand (the game's prefabs).
class TemplateRegistry {
public:
    explicit TemplateRegistry(Lifecycle& lifecycle) : _lifecycle(lifecycle) {}

    /// Registering a name again replaces its builder (with a warning).
    void Register(std::string name, TemplateBuilder builder);
    bool Has(std::string_view name) const;
    /// A new tree named after the template under `parent` (or in the active scene). Awake and
    /// enable run once the whole tree is built. Null (and an error in the log) for an unknown
    /// name or a failing builder, which leaves nothing behind.
    GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    /// The same, placed at a world position and rotation before its components wake.
    GameObject* Instantiate(std::string_view name, Transform* parent, const Vector3& position,
                            const Quaternion& rotation);

private:
    GameObject* Build(std::string_view name, Transform* parent, const Vector3* position,
                      const Quaternion* rotation);

    Lifecycle& _lifecycle;
    std::map<std::string, TemplateBuilder, std::less<>> _builders;
};

} // namespace pr

namespace pr {
/// Instantiate through the live scene manager's templates.
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
} // namespace pr
