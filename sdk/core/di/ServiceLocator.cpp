/*
 * Keeps the bindings in a list searched by exact type, and runs installers that fill it. An
 * installer runs either at once or in the sorted pass of ProcessInstallers. The container's own
 * messages go through the bound logger when there is one, else straight to the engine log.
 */
#include "sdk/core/di/ServiceLocator.h"

#include "platform/log/Log.h"
#include "sdk/core/logging/ILogger.h"

#include <algorithm>
#include <cxxabi.h>
#include <memory>

namespace quendel::DependencyInjection {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free; when it fails, the raw type
    // name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // The short name, as a person reads it in a log line.
    const size_t arguments = name.find('<');
    // Searching back from the first '<' keeps namespaces inside template arguments:
    // "a::Box<b::Item>" becomes "Box<b::Item>", not "Item>".
    if (const size_t colon = name.rfind("::", arguments); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

void InstallerInfo::Install(ServiceLocator& locator) {
    if (IsInstalled) return;
    // Marked first: an installer that adds installers cannot be run twice through them.
    IsInstalled = true;
    // Must stay the last step: an installer that adds another can make the list reallocate, and
    // this entry then no longer exists.
    Installer->Install(locator);
}

ServiceLocator::~ServiceLocator() { Dispose(); }

BindInfoBase* ServiceLocator::Find(std::type_index type) const {
    for (const Binding& binding : _dependencies)
        if (binding.type == type) return binding.info.get();
    return nullptr;
}

bool ServiceLocator::IsBound(std::type_index type) const { return Find(type) != nullptr; }

void ServiceLocator::LogWarning(std::string_view text) {
    // Resolving may create the logger here, if its binding is a singleton not used before.
    if (ILogger* logger = Resolve<ILogger>())
        logger->LogWarning(text);
    else
        pr::Log::Warning(std::string("Quendel:W: ") + std::string(text));
}

void ServiceLocator::LogError(std::string_view text) {
    if (ILogger* logger = Resolve<ILogger>())
        logger->LogError(text);
    else
        pr::Log::Error(std::string("Quendel:E: ") + std::string(text));
}

void ServiceLocator::AddInstaller(std::unique_ptr<IServiceInstaller> installer) {
    if (!installer) {
        LogError("Installer cannot be null.");
        return;
    }
    const std::type_index type = typeid(*installer);
    for (const InstallerInfo& known : _serviceInstallers)
        if (known.Type == type) {
            LogWarning("Installer already added: " + TypeName(typeid(*installer)));
            return;
        }
    // The priority is read once and stored, so the sort later does not ask the installer again.
    const InstallerPriority priority = installer->Priority();
    if (_installersProcessed && priority != InstallerPriority::Instant) {
        // The single pass is over: say so instead of dropping the installer without a word.
        LogWarning("Installer " + TypeName(typeid(*installer)) +
                   " was added after the installers ran; it will not be installed.");
        return;
    }
    _serviceInstallers.push_back({std::move(installer), type, false, priority});
    // Instant installers skip the late check above, so they also run during or after the pass.
    if (priority == InstallerPriority::Instant) _serviceInstallers.back().Install(*this);
}

void ServiceLocator::ProcessInstallers() {
    // Set before anything runs, so an ordinary installer added by a running one is refused with a
    // warning rather than left waiting.
    _installersProcessed = true;
    // Indices, not references: installers may add installers while they run.
    std::vector<size_t> pass;
    for (size_t index = 0; index < _serviceInstallers.size(); ++index)
        if (!_serviceInstallers[index].IsInstalled) pass.push_back(index);
    // Installers added with priorities 6, 3, 3 run as indices 1, 2, 0; the stable sort keeps the
    // two equal ones in order.
    std::stable_sort(pass.begin(), pass.end(), [this](size_t left, size_t right) {
        return _serviceInstallers[left].Priority < _serviceInstallers[right].Priority;
    });
    for (size_t index : pass)
        _serviceInstallers[index].Install(*this);
}

void ServiceLocator::Dispose() {
    // Newest first: later bindings may borrow from earlier ones.
    while (!_dependencies.empty())
        _dependencies.pop_back();
    // References that Bind returned, inert ones included, are invalid from here on.
    _inertBindings.clear();
}

} // namespace quendel::DependencyInjection
