/*
 * Each call first locks the weak pointer, so a handle whose signal core is gone simply answers
 * false.
 */
#include "platform/signal/Connection.h"

#include "platform/signal/SignalCore.h"

namespace pr {

bool Connection::Disconnect() {
    const std::shared_ptr<SignalCore> core = _core.lock();
    _core.reset();
    return core && core->Disconnect(_id);
}

bool Connection::IsConnected() const {
    const std::shared_ptr<SignalCore> core = _core.lock();
    return core && core->IsConnected(_id);
}

} // namespace pr
