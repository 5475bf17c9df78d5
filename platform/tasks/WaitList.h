#pragma once

#include <coroutine>
#include <cstddef>
#include <vector>

namespace pr {

class TaskScheduler;

namespace detail {

class Flow;
class WaitList;

/// A suspended flow waiting for something; lives inside the coroutine frame that waits, and leaves
/// its list by itself when that frame is destroyed.
class WaitNode {
public:
    WaitNode() = default;
    virtual ~WaitNode();
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;

    /// Asked each pass of the list the node waits in; the default is "whenever the list is run".
    virtual bool IsReady(const TaskScheduler&) { return true; }

    Flow* flow = nullptr;
    std::coroutine_handle<> handle;

private:
    friend class WaitList;
    WaitList* _list = nullptr;
    size_t _index = 0;
};

/// The nodes waiting on one thing, in the order they began to wait. Nodes may come and go while
/// a pass runs: removed ones are skipped, added ones wait for the next pass.
class WaitList {
public:
    WaitList() = default;
    ~WaitList();
    WaitList(const WaitList&) = delete;
    WaitList& operator=(const WaitList&) = delete;

    void Add(WaitNode& node);
    void Remove(WaitNode& node);
    bool Empty() const { return _nodes.size() == _holes; }

    template <class Visit> void RunPass(Visit&& visit) {
        ++_passes;
        for (size_t i = 0, count = _nodes.size(); i < count; ++i)
            if (WaitNode* node = _nodes[i]) visit(*node);
        if (--_passes == 0) Compact();
    }

private:
    void Compact();

    std::vector<WaitNode*> _nodes;
    size_t _holes = 0;
    int _passes = 0;
};

} // namespace detail
} // namespace pr
