/*
 * Records one consent form's outcome: construction marks the start, and Update reads the cached
 * consent strings and the seconds passed since then.
 */
#include "sdk/core/privacy/CmpInfo.h"

#include "platform/loop/Time.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/utilities/AppUtility.h"

namespace quendel {

CmpInfo::CmpInfo(int num) : _num(num), _createdAt(pr::Time::RealtimeSinceStartup()) {}

void CmpInfo::Update() {
    // Without the utility the strings keep their earlier values.
    if (AppUtility* app = Quendel::GetServiceLocator().Resolve<AppUtility>()) {
        _tcfString = app->GetCachedStringValue("IABTCF_TCString");
        _additionalConsents = app->GetCachedStringValue("IABTCF_AddtlConsent");
    }
    _time = static_cast<float>(pr::Time::RealtimeSinceStartup() - _createdAt);
}

} // namespace quendel
