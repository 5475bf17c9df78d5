#pragma once

#include "platform/scene/Ref.h"

#include <cstddef>
#include <vector>

namespace pr {

class Component;
class GameObject;

/// Makes the life-cycle calls of every component in a fixed order: awake and enable as objects
/// appear and activate, start before the first update, the per-frame calls, disable and destroy.
/// Destroys are queued and carried out at the end of the frame.
class Lifecycle {
public:
    Lifecycle() = default;
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    void OnComponentAdded(Component& component);
    void OnEnabledChanged(Component& component);
    /// Recomputes "active in hierarchy" below `root` and makes the enable / disable calls it implies.
    void RefreshActive(GameObject& root);

    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    /// Carries out the queued destroys, also those queued while it runs.
    void FlushDestroys();
    size_t PendingDestroyCount() const { return _destroyQueue.size(); }

    /// While construction is open, added components wait for their awake and enable calls until it
    /// closes, so a builder's components find their siblings and children in place.
    void BeginConstruction() { ++_constructionDepth; }
    void EndConstruction();

    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void BroadcastApplicationFocus(bool hasFocus);

private:
    enum class Phase { FixedUpdate, Update, LateUpdate };

    void Sync(Component& component);
    void SetLive(Component& component, bool live);
    void QueueStart(Component& component);
    void Unregister(Component& component);
    void Compact();
    void RunPhase(Phase phase);
    void RefreshSubtree(GameObject& object, bool parentActive);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    /// The members of `before` no longer in `still` whose parents are not among them either.
    static std::vector<GameObject*> MovedOutTops(const std::vector<GameObject*>& before,
                                                 const std::vector<GameObject*>& still);

    std::vector<Component*> _dispatch;
    size_t _holes = 0;
    int _iterating = 0;
    std::vector<Ref<Component>> _startQueue;
    std::vector<Ref<SceneObject>> _destroyQueue;
    std::vector<Ref<Component>> _awaitingConstruction;
    int _constructionDepth = 0;
};

} // namespace pr
