#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace quendel {

/// The platform's preference values kept by other tools (the consent platform's IAB values).
class IPlatformAppUtility {
public:
    virtual ~IPlatformAppUtility() = default;
    virtual std::string GetCachedStringValue(std::string_view key) = 0;
    virtual int GetCachedIntValue(std::string_view key) = 0;
    [[noreturn]] virtual void ForceCrash(std::string_view message) = 0;
};

/// The desktop form: the values live in the device preference store.
class DefaultAppUtility final : public IPlatformAppUtility {
public:
    /// "" when the key holds nothing.
    std::string GetCachedStringValue(std::string_view key) override;
    /// -1 when the key holds nothing.
    int GetCachedIntValue(std::string_view key) override;
    /// Logs the message and ends the process as a crash does (for crash-report tests only).
    [[noreturn]] void ForceCrash(std::string_view message) override;
};

/// The application utility bound in the SDK container.
class AppUtility {
public:
    AppUtility() : _platformAppUtility(std::make_unique<DefaultAppUtility>()) {}
    std::string GetCachedStringValue(std::string_view key) {
        return _platformAppUtility->GetCachedStringValue(key);
    }
    int GetCachedIntValue(std::string_view key) { return _platformAppUtility->GetCachedIntValue(key); }
    [[noreturn]] void ForceCrash(std::string_view message) {
        _platformAppUtility->ForceCrash(message);
        // A platform whose crash returned must not let the test crash go on as if nothing happened.
        std::abort();
    }

private:
    std::unique_ptr<IPlatformAppUtility> _platformAppUtility;
};

} // namespace quendel
