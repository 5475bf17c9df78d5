#pragma once

namespace pr {
class GameObject;
class Material;
class RendererComponent;
} // namespace pr

/// Letting go of the material copies that renderers made for themselves. A renderer holds its
/// material by a shared handle; "destroying" it here means the renderer lets go of it, and the
/// copy goes once nothing else holds it. The shared assets themselves are never changed.
class RendererExtensions final {
public:
    /// Present and named as a copy: "(Clone)" or "(Instance)" in its name.
    static bool IsCloneOrInstance(const pr::Material* material);
    /// Without `isShared` the renderer's own material goes whatever it is (asking for it would make
    /// a copy, which is then dropped), so the renderer is left with none; with `isShared` its bound
    /// material goes only when it is a copy. An absent renderer: nothing.
    static void ClearMaterials(pr::RendererComponent* renderer, bool isShared = false);

    /// ClearMaterials on every renderer of the object and of its active descendants.
    static void ClearMaterials(pr::GameObject& object, bool isShared = false);
    static void ClearSharedMaterials(pr::GameObject& object) { ClearMaterials(object, true); }
    /// ClearMaterials, then destroys the object (at the end of the frame).
    static void DestroyWithMaterials(pr::GameObject& object);
};
