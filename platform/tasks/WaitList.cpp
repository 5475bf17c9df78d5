/*
 * Lets nodes leave in constant time by nulling their slot, which keeps the others' indexes and
 * order valid until Compact closes the gaps.
 */
#include "platform/tasks/WaitList.h"

namespace pr::detail {

WaitNode::~WaitNode() {
    if (_list) _list->Remove(*this);
}

WaitList::~WaitList() {
    for (WaitNode* node : _nodes)
        if (node) node->_list = nullptr;
}

void WaitList::Add(WaitNode& node) {
    if (node._list) node._list->Remove(node);
    node._list = this;
    node._index = _nodes.size();
    _nodes.push_back(&node);
}

void WaitList::Remove(WaitNode& node) {
    if (node._list != this) return;
    _nodes[node._index] = nullptr;
    node._list = nullptr;
    ++_holes;
    // Never compacts during a pass, whose loop relies on fixed positions. With four slots, the
    // third removal triggers it.
    if (_passes == 0 && _holes * 2 > _nodes.size()) Compact();
}

void WaitList::Compact() {
    if (_holes == 0) return;
    size_t kept = 0;
    for (WaitNode* node : _nodes) {
        if (!node) continue;
        node->_index = kept;
        _nodes[kept++] = node;
    }
    _nodes.resize(kept);
    _holes = 0;
}

} // namespace pr::detail
