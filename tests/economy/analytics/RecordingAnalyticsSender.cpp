/*
 * Prints a recorded call on one line, naming just the targets that are set, so a failed comparison
 * in GoogleTest is readable.
 */
#include "tests/economy/analytics/RecordingAnalyticsSender.h"

#include "foundation/utilities/json/JsonUtility.h"

namespace economy_test {

std::ostream& operator<<(std::ostream& out, const SentCall& call) {
    return out << call.Kind << " " << call.EventName << " "
               << JsonUtility::Serialize(JsonValue(call.Properties)) << (call.ToOstrel ? " ostrel" : "")
               << (call.ToAppMetrica ? " appmetrica" : "");
}

} // namespace economy_test
