#include "foundation/app/ServiceLocator.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::unordered_map<std::type_index, void*>& ServiceLocator::Services() {
    // Created on first use and never cleared, like the registry it models.
    static std::unordered_map<std::type_index, void*> services;
    return services;
}

std::string ServiceLocator::TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}
