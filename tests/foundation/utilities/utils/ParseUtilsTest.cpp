#include "foundation/utilities/utils/ParseUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Utils::ParseUtils;
using Utils::VersionTuple;

TEST(ParseUtils, ParseVersionDropsLettersAndSpacesAndReadsTwoParts) {
    EXPECT_EQ(ParseUtils::ParseVersion("release 2.7"), (VersionTuple{2, 7, 0}));
    EXPECT_EQ(ParseUtils::ParseVersion("1.2.3"), (VersionTuple{1, 2, 0}));
    EXPECT_EQ(ParseUtils::ParseVersion("v10.0b"), (VersionTuple{10, 0, 0}));
}

TEST(ParseUtils, ParseVersionRefusesWhatIsNotAVersion) {
    EXPECT_THROW(ParseUtils::ParseVersion("7"), std::out_of_range);
    EXPECT_THROW(ParseUtils::ParseVersion("beta"), std::out_of_range);
    EXPECT_THROW(ParseUtils::ParseVersion("1.-"), std::invalid_argument);
    EXPECT_THROW(ParseUtils::ParseVersion(".3"), std::invalid_argument);
}

} // namespace
