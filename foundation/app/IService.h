#pragma once

/// Marker of every service interface and class kept in the registry.
class IService {
public:
    virtual ~IService() = default;
};
