#pragma once

namespace quendel {

/// Whether the device reaches the network, as the platform's reachability query says; online
/// when the program gave the SDK no outside clients.
bool IsInternetReachable();

} // namespace quendel
