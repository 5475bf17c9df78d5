#pragma once

#include "sdk/core/settings/Settings.h"
#include "sdk/core/settings/SettingsReader.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace sdk_test {

/// The settings as shipped in config/ (placeholder keys and ids, every module on).
inline quendel::Settings ShippedSettings() {
    std::ifstream in(pr::test::SourceConfigDir() / quendel::Settings::AssetFile);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto settings = quendel::SettingsReader::Read(text.str(), "sdk_settings.json", error);
    EXPECT_TRUE(settings) << error;
    return settings ? *settings : quendel::Settings();
}

} // namespace sdk_test
