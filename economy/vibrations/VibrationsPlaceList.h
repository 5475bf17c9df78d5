#pragma once

#include "economy/vibrations/VibrationsService.h"

#include <vector>

/// The authored place list: which haptic each place of the game asks for.
std::vector<VibrationsService::VibrationTypeByPlaceId> AuthoredVibrationPlaces();
