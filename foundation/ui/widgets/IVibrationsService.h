#pragma once

#include "foundation/app/IService.h"

#include <string>

/// Haptic feedback asked for by a place id. The haptics service registers itself under this
/// interface too, so the interface's widgets reach it without knowing the economy.
class IVibrationsService : public IService {
public:
    virtual void Play(const std::string& placeId) = 0;
};

/// Plays `placeId` when a haptics service is registered; without one a warning is logged.
void PlayVibration(const std::string& placeId);
