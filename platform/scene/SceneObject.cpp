/*
 * Gives each scene object a shared life block with an id counted from 1; destruction clears its
 * target.
 */
#include "platform/scene/SceneObject.h"

#include <atomic>

namespace pr {

namespace {
std::atomic<uint64_t> g_nextInstanceId{1};
}

SceneObject::SceneObject() : _life(std::make_shared<detail::LifeBlock>()) {
    _life->target = this;
    _life->instanceId = g_nextInstanceId.fetch_add(1);
}

SceneObject::~SceneObject() { Expire(); }

} // namespace pr
