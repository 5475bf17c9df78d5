/*
 * Holds one heartbeat in two layers: a read-only interface for the listeners and a plain struct
 * that is filled in two steps. HeartbeatsCounter::Pack sets distance, touches and times, then
 * HeartbeatService adds device state, current values and totals before it passes the object on as
 * the interface.
 */
#pragma once

#include "foundation/utilities/json/JsonValue.h"

#include <string>

namespace quendel {

/// One heartbeat as the listeners read it.
class IHeartbeatData {
public:
    virtual ~IHeartbeatData() = default;
    // The map and string accessors return references into the heartbeat, so a listener that needs
    // them after the object is gone has to copy them.
    virtual const JsonMap& CurrentValues() const = 0;
    virtual const JsonMap& IncomeValues() const = 0;
    virtual const JsonMap& ExpensesValues() const = 0;
    virtual const JsonMap& GameSpecificActions() const = 0;
    virtual float Distance() const = 0;
    virtual float TouchTime() const = 0;
    virtual float NonTouchTime() const = 0;
    virtual int TouchCount() const = 0;
    virtual float NonGameTime() const = 0;
    virtual float AllTime() const = 0;
    virtual const std::string& ScreenOrientation() const = 0;
    virtual float BatteryLevel() const = 0;
    virtual const std::string& BatteryStatus() const = 0;
};

/// The activity of one interval and the totals collected meanwhile.
struct HeartbeatData final : IHeartbeatData {
    JsonMap currentValues, incomeValues, expensesValues, gameSpecificActions;
    // Times are in seconds. Distance adds up swipe steps measured as fractions of the screen size,
    // not pixels.
    float distance = 0, touchTime = 0, nonTouchTime = 0;
    // Touches begun in the interval; one held over from the interval before adds touch time but no
    // count.
    int touchCount = 0;
    // Stays empty, like the battery status, when the service has no user info to ask.
    std::string screenOrientation;
    float batteryLevel = 0;
    std::string batteryStatus;
    float nonGameTime = 0, allTime = 0;

    const JsonMap& CurrentValues() const override { return currentValues; }
    const JsonMap& IncomeValues() const override { return incomeValues; }
    const JsonMap& ExpensesValues() const override { return expensesValues; }
    const JsonMap& GameSpecificActions() const override { return gameSpecificActions; }
    float Distance() const override { return distance; }
    float TouchTime() const override { return touchTime; }
    float NonTouchTime() const override { return nonTouchTime; }
    int TouchCount() const override { return touchCount; }
    float NonGameTime() const override { return nonGameTime; }
    float AllTime() const override { return allTime; }
    const std::string& ScreenOrientation() const override { return screenOrientation; }
    float BatteryLevel() const override { return batteryLevel; }
    const std::string& BatteryStatus() const override { return batteryStatus; }
};

} // namespace quendel
