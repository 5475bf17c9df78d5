/*
 * Checks the parsers for processor, memory and system name on fixed texts, where missing or
 * malformed input gives a default value instead of an error. A last test reads the real machine.
 */
#include "platform/device/SystemFacts.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

constexpr const char* X86CpuInfo = "processor\t: 0\nvendor_id\t: AuthenticAMD\nmodel name\t: AMD EPYC 9654\n"
                                   "flags\t\t: fpu sse\n\nprocessor\t: 1\nmodel name\t: AMD EPYC 9654\n\n"
                                   "processor\t: 2\nmodel name\t: AMD EPYC 9654\n";
// Has no "model name" line, so the name must come from another field; Hardware is preferred to
// Model.
constexpr const char* ArmCpuInfo =
    "processor\t: 0\nBogoMIPS\t: 38.40\nCPU implementer\t: 0x41\n\n"
    "processor\t: 1\nBogoMIPS\t: 38.40\n\nHardware\t: BCM2835\nModel\t: Pi 4\n";

TEST(SystemFacts, ReadsTheProcessorFromCpuInfo) {
    EXPECT_EQ(SystemFacts::ParseProcessorModel(X86CpuInfo), "AMD EPYC 9654");
    // Counts the "processor" entries, while the model is one name even though it is repeated in
    // each entry.
    EXPECT_EQ(SystemFacts::ParseProcessorCount(X86CpuInfo), 3);
    EXPECT_EQ(SystemFacts::ParseProcessorModel(ArmCpuInfo), "BCM2835");
    EXPECT_EQ(SystemFacts::ParseProcessorCount(ArmCpuInfo), 2);
    EXPECT_EQ(SystemFacts::ParseProcessorModel(""), "unknown");
    EXPECT_EQ(SystemFacts::ParseProcessorCount("garbage without fields"), 0);
}

TEST(SystemFacts, ReadsTotalMemoryAndRefusesMalformedLines) {
    // Kilobytes are divided by 1024 and rounded down: 24680636 / 1024 is about 24102.2, so 24102.
    // Other units, negative amounts and words give 0, as a missing line does.
    const std::pair<const char*, std::uint64_t> cases[] = {
        {"MemTotal:       24680636 kB\nMemFree:        23813452 kB\n", 24102},
        {"MemFree: 1 kB\nMemTotal: 2048 kB", 2},
        {"MemTotal: lots kB\n", 0},
        {"MemTotal: 2048 MB\n", 0},
        {"MemTotal: -2048 kB\n", 0},
        {"", 0},
    };
    for (const auto& [text, megabytes] : cases)
        EXPECT_EQ(SystemFacts::ParseMemoryMegabytes(text), megabytes) << text;
}

TEST(SystemFacts, ReadsTheOperatingSystemName) {
    EXPECT_EQ(SystemFacts::ParseOperatingSystem(
                  "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
              "Debian GNU/Linux 12 (bookworm)");
    // An empty PRETTY_NAME counts as absent, so NAME is used; with neither, the result is empty.
    EXPECT_EQ(SystemFacts::ParseOperatingSystem("NAME=Alpine\nPRETTY_NAME=\"\"\n"), "Alpine");
    EXPECT_EQ(SystemFacts::ParseOperatingSystem("ID=x\n"), "");
}

TEST(SystemFacts, ThisMachineHasMemoryAndProcessors) {
    // The values differ between machines, so only lower bounds can be checked.
    const SystemFacts facts = SystemFacts::Read();
    EXPECT_GT(facts.memoryMegabytes, 0u);
    EXPECT_GE(facts.processorCount, 1);
    EXPECT_FALSE(facts.processorModel.empty());
}

} // namespace
} // namespace pr
