/*
 * Drives components through awake, enable, start, the per-frame calls, disable and destroy.
 * Additions, enable changes and activation changes all lead to Sync, which compares a component's
 * flags with its object's active state and makes the calls still due. A component that becomes
 * live enters the start queue, and RunPhase passes over it until RunStarts has reached it.
 * Destroyed components leave null slots in the dispatch list, which are closed up before a later
 * pass. Destroy requests wait as weak handles until FlushDestroys hands each one to DestroyNow.
 */
#include "platform/scene/Lifecycle.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <typeinfo>

namespace pr {

namespace {
// The conversion gives the largest size_t, which no slot number reaches. Unregister leaves this
// value behind, so unregistering the same component twice does nothing.
constexpr size_t kNotDispatched = static_cast<size_t>(-1);

/// A failing life-cycle call is logged and ends only that call: no exception crosses the loop.
template <class Call> void Invoke(Component& component, const char* what, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(fmt::format("{} of {} on \"{}\" failed: {}", what, typeid(component).name(),
                                   component.GetGameObject().Name(), error.what()));
    } catch (...) {
        Log::Exception(fmt::format("{} of {} on \"{}\" failed", what, typeid(component).name(),
                                   component.GetGameObject().Name()));
    }
}

/// Keeps a dispatch pass from compacting the list it walks.
class IterationGuard {
public:
    // Passes can nest, so this is a count and not a flag: Compact works again once the outermost
    // guard is gone.
    explicit IterationGuard(int& depth) : _depth(depth) { ++_depth; }
    ~IterationGuard() { --_depth; }
    IterationGuard(const IterationGuard&) = delete;
    IterationGuard& operator=(const IterationGuard&) = delete;

private:
    int& _depth;
};
} // namespace

void Lifecycle::OnComponentAdded(Component& component) {
    if (!component.TakesLifecycleCalls()) return;
    // The slot number lets Unregister clear the entry without a search; Compact rewrites it when
    // entries move.
    component._dispatchIndex = _dispatch.size();
    _dispatch.push_back(&component);
    if (_constructionDepth > 0) {
        component._deferredAwake = true;
        // Held as a weak handle, so a component destroyed before construction closes simply drops
        // out of the wait.
        _awaitingConstruction.emplace_back(component);
        return;
    }
    Sync(component);
}

void Lifecycle::OnEnabledChanged(Component& component) { Sync(component); }

void Lifecycle::EndConstruction() {
    // Constructions nest; only the outermost close releases the waiting components.
    if (--_constructionDepth > 0) return;
    std::vector<Ref<Component>> waiting;
    // Sync runs Awake, which may open another construction and append to the member list. Swapping
    // it out first keeps the list walked here unchanged.
    waiting.swap(_awaitingConstruction);
    for (const auto& ref : waiting) {
        Component* component = ref.Get();
        if (!component) continue;
        // Cleared one component at a time. If A's Awake enables B, which is further down the list,
        // Sync(B) still returns early and B gets its Awake in its own turn.
        component->_deferredAwake = false;
        Sync(*component);
    }
}

// Brings one component in line with its flags and its object's state. It can be called at any time
// and repeatedly: when nothing has changed, no call is made.
void Lifecycle::Sync(Component& component) {
    if (component._destroying || component._deferredAwake || !component.TakesLifecycleCalls()) return;
    GameObject& object = component.GetGameObject();
    if (object._activeInHierarchy && !component._awake) {
        // Set before the call, so a Sync reached from inside Awake does not run it a second time.
        component._awake = true;
        Invoke(component, "Awake", [&] { component.Awake(); });
        if (component._destroying) return;
    }
    // Evaluated after Awake, so changes made there count. A disabled component on an active object
    // gets Awake but not OnEnable: awake is true, enabled is false, and live comes out false.
    SetLive(component, component._awake && component._enabled && object._activeInHierarchy);
}

void Lifecycle::SetLive(Component& component, bool live) {
    if (component._live == live) return;
    // Recorded before the callback, so a nested change compares against the new state and OnEnable
    // and OnDisable keep alternating.
    component._live = live;
    if (live) {
        // Queued ahead of OnEnable, so a component that enables others from there still starts
        // before them.
        QueueStart(component);
        Invoke(component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        Invoke(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void Lifecycle::QueueStart(Component& component) {
    // Start runs once in a component's life, and switching it off and on before the next RunStarts
    // must not queue it twice.
    if (component._started || component._startQueued) return;
    component._startQueued = true;
    _startQueue.emplace_back(component);
}

void Lifecycle::RefreshActive(GameObject& root) {
    // A root has no parent to hold it back, so only its own flag and a pending destruction can
    // make it inactive.
    bool parentActive = root._parent ? root._parent->_activeInHierarchy : true;
    RefreshSubtree(root, parentActive);
}

void Lifecycle::RefreshSubtree(GameObject& object, bool parentActive) {
    bool active = object._activeSelf && parentActive && !object._destroying;
    // A child's state depends on its own flag and its parent's state, so when this object does not
    // change, nothing below it needs a visit.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    if (!active) ++object._deactivationCount;
    Ref<GameObject> self(object);
    // Walked by index with the size read afresh, because Awake and OnEnable may add components to
    // this object.
    for (size_t i = 0; i < object._components.size(); ++i)
        Sync(*object._components[i]);
    if (!self) return;
    // The callbacks may reparent or destroy children, so a list of weak handles is walked instead
    // of the live one. A child that is gone or has moved to another parent is skipped.
    std::vector<Ref<GameObject>> children;
    children.reserve(object._children.size());
    for (const auto& child : object._children)
        children.emplace_back(*child);
    for (const auto& child : children)
        if (GameObject* alive = child.Get(); alive && alive->_parent == &object)
            RefreshSubtree(*alive, object._activeInHierarchy);
}

void Lifecycle::RunStarts() {
    IterationGuard guard(_iterating);
    // Components enabled during a Start are started in the same pass.
    for (size_t i = 0; i < _startQueue.size(); ++i) {
        // Copied out of the queue, because Start may enable more components and the growing queue
        // may move its storage.
        Ref<Component> ref = _startQueue[i];
        Component* component = ref.Get();
        if (!component) continue;
        // Cleared before the live check. A component disabled while waiting loses its entry here,
        // and being enabled again later queues it anew.
        component->_startQueued = false;
        if (component->_started || !component->_live) continue;
        // Set before the call, so a Start that throws still counts as done and is not retried.
        component->_started = true;
        Invoke(*component, "Start", [component] { component->Start(); });
    }
    _startQueue.clear();
}

void Lifecycle::RunFixedUpdate() { RunPhase(Phase::FixedUpdate); }
void Lifecycle::RunUpdate() { RunPhase(Phase::Update); }
void Lifecycle::RunLateUpdate() { RunPhase(Phase::LateUpdate); }

void Lifecycle::RunPhase(Phase phase) {
    // Has to come before the guard, since Compact does nothing while a pass is counted as running.
    Compact();
    IterationGuard guard(_iterating);
    // Components added during the pass wait for the next one (and for their Start).
    for (size_t i = 0, count = _dispatch.size(); i < count; ++i) {
        Component* component = _dispatch[i];
        // A null slot belongs to a component destroyed since the last compaction, possibly earlier
        // in this same pass.
        if (!component || !component->_live || !component->_started) continue;
        switch (phase) {
        case Phase::FixedUpdate:
            Invoke(*component, "FixedUpdate", [component] { component->FixedUpdate(); });
            break;
        case Phase::Update:
            Invoke(*component, "Update", [component] { component->Update(); });
            break;
        case Phase::LateUpdate:
            Invoke(*component, "LateUpdate", [component] { component->LateUpdate(); });
            break;
        }
    }
}

void Lifecycle::BroadcastApplicationFocus(bool hasFocus) {
    Compact();
    IterationGuard guard(_iterating);
    for (size_t i = 0, count = _dispatch.size(); i < count; ++i) {
        Component* component = _dispatch[i];
        // Unlike the frame phases this does not ask for _started, so a live component can hear of
        // a focus change before its Start.
        if (!component || !component->_live) continue;
        Invoke(*component, "OnApplicationFocus",
               [component, hasFocus] { component->OnApplicationFocus(hasFocus); });
    }
}

void Lifecycle::Unregister(Component& component) {
    if (component._dispatchIndex == kNotDispatched) return;
    // The slot is emptied, not erased, so the other components keep their indices and a running
    // pass neither skips nor repeats one.
    _dispatch[component._dispatchIndex] = nullptr;
    component._dispatchIndex = kNotDispatched;
    ++_holes;
}

// Closes the holes in place and keeps the order: [A, null, B] becomes [A, B], with B's index going
// from 2 to 1. The write position never passes the read position, so no unread entry is
// overwritten.
void Lifecycle::Compact() {
    if (_holes == 0 || _iterating > 0) return;
    size_t kept = 0;
    for (Component* component : _dispatch) {
        if (!component) continue;
        component->_dispatchIndex = kept;
        _dispatch[kept++] = component;
    }
    _dispatch.resize(kept);
    _holes = 0;
}

void Lifecycle::RequestDestroy(GameObject& object) {
    // The mark keeps an object from being queued twice. DestroyNow sets it too, so a request for
    // something already being destroyed adds nothing.
    if (object.IsDestroyRequested()) return;
    object.MarkDestroyRequested();
    _destroyQueue.emplace_back(object);
}

void Lifecycle::RequestDestroy(Component& component) {
    if (&component == &component.GetGameObject().GetTransform()) {
        Log::Error(fmt::format("the transform of \"{}\" cannot be destroyed on its own; destroy the object",
                               component.GetGameObject().Name()));
        return;
    }
    if (component.IsDestroyRequested()) return;
    component.MarkDestroyRequested();
    _destroyQueue.emplace_back(component);
}

void Lifecycle::FlushDestroys() {
    for (size_t i = 0; i < _destroyQueue.size(); ++i) {
        // A copy, because destroy callbacks may queue more and move the storage. An entry whose
        // target went earlier, say along with its parent, reads null and is skipped.
        Ref<SceneObject> ref = _destroyQueue[i];
        SceneObject* target = ref.Get();
        if (!target) continue;
        // The two RequestDestroy overloads are what fills this queue, so whatever is not a
        // GameObject is a Component and the static_cast below holds.
        if (auto* object = dynamic_cast<GameObject*>(target))
            DestroyNow(*object);
        else
            DestroyNow(static_cast<Component&>(*target));
    }
    _destroyQueue.clear();
}

void Lifecycle::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (const auto& child : object._children)
        CollectSubtree(*child, out);
}

void Lifecycle::DestroyNow(GameObject& object) {
    // Stops a callback that destroys an object of the same subtree from starting over on it.
    if (object._destroying) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // The whole subtree is marked before the first callback. Sync returns early for marked
    // components, so no callback can wake or enable them again.
    for (GameObject* member : subtree) {
        member->_destroying = true;
        member->MarkDestroyRequested();
        for (const auto& component : member->_components)
            component->_destroying = true;
    }
    // Every live component gets OnDisable before the first OnDestroy runs, so no OnDestroy meets a
    // sibling or child that is still enabled.
    for (GameObject* member : subtree)
        for (size_t i = 0; i < member->_components.size(); ++i) {
            Component& component = *member->_components[i];
            if (!component._live) continue;
            component._live = false;
            Invoke(component, "OnDisable", [&] { component.OnDisable(); });
        }
    for (GameObject* member : subtree)
        for (size_t i = 0; i < member->_components.size(); ++i) {
            Component& component = *member->_components[i];
            // Components that never had Awake get no OnDestroy either.
            if (component._awake) Invoke(component, "OnDestroy", [&] { component.OnDestroy(); });
        }
    // The calls above may have added components or children; none of them outlive the object.
    // Members they moved out of the tree have had their last calls too, so they go with it: left
    // behind they would be marked as going and never go, and a scene's end would wait on them.
    std::vector<GameObject*> before = std::move(subtree);
    subtree.clear();
    CollectSubtree(object, subtree);
    std::vector<GameObject*> movedOut = MovedOutTops(before, subtree);
    for (GameObject* top : movedOut)
        CollectSubtree(*top, subtree);
    // The dispatch list holds raw pointers, so each component must leave it before the memory
    // goes. Expiring all members first makes handles read empty even inside the destructors that
    // follow.
    for (GameObject* member : subtree) {
        member->_destroying = true;
        member->Expire();
        for (const auto& component : member->_components) {
            component->_destroying = true;
            component->Expire();
            Unregister(*component);
        }
    }
    // Freeing a top frees what hangs below it, so the members beneath are not released one by one.
    for (GameObject* top : movedOut)
        top->DetachFromOwner().reset();
    std::unique_ptr<GameObject> owned = object.DetachFromOwner();
    owned.reset();
}

// Example: before is {R, A, B} and still is {R}, because A was moved under an outside object X
// with B still below it. A and B have moved out; A's parent X is not among them, so A is a top,
// while B's parent A is, so B goes with A.
std::vector<GameObject*> Lifecycle::MovedOutTops(const std::vector<GameObject*>& before,
                                                 const std::vector<GameObject*>& still) {
    auto contains = [](const std::vector<GameObject*>& list, const GameObject* object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    std::vector<GameObject*> movedOut;
    for (GameObject* member : before)
        if (!contains(still, member)) movedOut.push_back(member);
    std::vector<GameObject*> tops;
    for (GameObject* member : movedOut) {
        Transform* parent = member->GetTransform().Parent();
        if (!parent || !contains(movedOut, &parent->GetGameObject())) tops.push_back(member);
    }
    return tops;
}

void Lifecycle::DestroyNow(Component& component) {
    GameObject& object = component.GetGameObject();
    // The transform is left alone here; it goes when its object does.
    if (component._destroying || &component == &object.GetTransform()) return;
    component._destroying = true;
    component.MarkDestroyRequested();
    if (component._live) {
        component._live = false;
        Invoke(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (component._awake) Invoke(component, "OnDestroy", [&] { component.OnDestroy(); });
    Unregister(component);
    component.Expire();
    auto& list = object._components;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &component) {
            // Ownership is taken first and the entry erased next, so the destructor runs on
            // return, when the list no longer holds the component.
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            return;
        }
}

} // namespace pr
