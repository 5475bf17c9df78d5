#pragma once

#include <cstdint>
#include <memory>

namespace pr {

class SceneObject;

namespace detail {
/// The part of a scene object that outlives it: weak handles read `target` and see null once the
/// object is gone.
struct LifeBlock {
    SceneObject* target = nullptr;
    uint64_t instanceId = 0;
};
} // namespace detail

/// Base of game objects and components: the identity that weak handles (`Ref`) point at.
class SceneObject {
public:
    SceneObject();
    virtual ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    /// Unique for the process; never reused.
    uint64_t InstanceId() const { return _life->instanceId; }
    /// True once a destroy was asked for; the object stays usable until the end of the frame.
    bool IsDestroyRequested() const { return _destroyRequested; }

    /// The block weak handles share; it reads empty once the object is destroyed.
    std::shared_ptr<const detail::LifeBlock> Life() const { return _life; }

protected:
    void MarkDestroyRequested() { _destroyRequested = true; }
    /// Handles read empty from here on, even while the object's memory is still being torn down.
    void Expire() { _life->target = nullptr; }

private:
    friend class Lifecycle;

    std::shared_ptr<detail::LifeBlock> _life;
    bool _destroyRequested = false;
};

} // namespace pr
