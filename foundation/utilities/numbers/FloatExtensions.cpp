/*
 * Rounds through a whole count of hundredths: 1.239 becomes 124, then 1.24.
 */
#include "foundation/utilities/numbers/FloatExtensions.h"

#include <cmath>

float FloatExtensions::RoundTo2Decimals(float number) {
    const float hundredths = number * 100.0f;
    return std::nearbyint(hundredths) / 100.0f;
}
