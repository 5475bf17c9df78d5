#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pr::clients {

class ClientHub;
class Journal;

/// Stand-in for the Facebook SDK: initialisation answers on the main thread after a short delay;
/// the scenario section "facebook" can make "init" fail (the SDK then reports itself not
/// initialised) or never answer. Journal "facebook".
class FacebookClient {
public:
    static constexpr const char* kName = "facebook";

    explicit FacebookClient(ClientHub& hub);
    ~FacebookClient();

    void Init(std::function<void()> onInitComplete);
    bool IsInitialized() const { return _isInitialized; }
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);
    void SetAdvertiserTrackingEnabled(bool enabled);
    void SetAdvertiserIdCollectionEnabled(bool enabled);
    void ActivateApp();

private:
    ClientHub& _hub;
    std::unique_ptr<Journal> _journal;
    bool _isInitialized = false;
};

} // namespace pr::clients
