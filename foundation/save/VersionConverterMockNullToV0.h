#pragma once

#include "foundation/utilities/save/VersionConverterReactiveBase.h"

/// The conversion from no version to "1.0" of a record that has no older keys: it only stamps the
/// version.
class VersionConverterMockNullToV0 final : public VersionConverterReactiveBase {
public:
    VersionConverterMockNullToV0() : VersionConverterReactiveBase(std::nullopt, "1.0") {}

protected:
    void UpgradeProperties(Json&) const override {}
    void DowngradeProperties(Json&) const override {}
};
