/*
 * Checks what QDLog writes, at which level and in which kind of build, and that the colour map
 * holds the expected hex texts. A table of calls runs once with the debug flag on and once with it
 * off, and a LogCapture collects the entries. The flag belongs to the process and not to a test,
 * so both fixtures save it in SetUp and put it back in TearDown. The tests with a running engine
 * swap in their own sink to see the object an entry is about, and check the object that Init
 * makes.
 */
#include "foundation/utilities/log/QDLog.h"
#include "foundation/utilities/log/ColorDictionary.h"

#include "platform/log/LogCapture.h"
#include "platform/log/LogContext.h"
#include "platform/loop/BuildFlags.h"
#include "platform/loop/Engine.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/ManualPacer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Counts how often its text is built, to show that a dropped message builds none.
struct Expensive {
    static inline int formatted = 0;
};

} // namespace

// Deriving from the string_view formatter reuses its parsing of format specs, so only format needs
// writing here. The count rises only when fmt really renders the value, not when an Expensive is
// passed along.
template <> struct fmt::formatter<Expensive> : fmt::formatter<std::string_view> {
    auto format(const Expensive&, format_context& context) const {
        ++Expensive::formatted;
        return fmt::formatter<std::string_view>::format("expensive", context);
    }
};

namespace {

class QDLogTest : public testing::Test {
protected:
    // Runs before the test body changes the flag, so the value saved is the one the process had
    // before this test.
    void SetUp() override { _wasDebug = pr::BuildFlags::IsDebugBuild(); }
    void TearDown() override { pr::BuildFlags::SetDebugBuild(_wasDebug); }

    // A member of the fixture, so each test gets a new capture and sees no entries of the test
    // before it.
    pr::LogCapture log;

private:
    bool _wasDebug = false;
};

struct LogCase {
    const char* name;
    // The call is stored and not run while the table is built, since the test must run it twice,
    // under each value of the debug flag.
    std::function<void()> write;
    pr::LogLevel level;
    const char* text;
    // True in the table for the Error and Exception rows only; Info and Warning rows must leave no
    // entry with the debug flag off.
    bool writtenInRelease;
};

// GoogleTest finds this overload by the argument's type and prints the case name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const LogCase& c, std::ostream* out) { *out << c.name; }

class QDLogTexts : public QDLogTest, public testing::WithParamInterface<LogCase> {};

TEST_P(QDLogTexts, WritesTheExactTextAtItsLevel) {
    for (bool debug : {true, false}) {
        pr::BuildFlags::SetDebugBuild(debug);
        // One capture serves both passes. Without the clear, an error row would have two entries
        // in the release pass, its own and the one left from the debug pass.
        log.Clear();
        GetParam().write();
        const auto entries = log.Entries();
        if (!debug && !GetParam().writtenInRelease) {
            EXPECT_TRUE(entries.empty()) << "release build writes only errors and exceptions";
            continue;
        }
        // An ASSERT, because the next lines read entries[0], which does not exist in an empty
        // list.
        ASSERT_EQ(entries.size(), 1u) << (debug ? "debug" : "release");
        EXPECT_EQ(entries[0].level, GetParam().level);
        EXPECT_EQ(entries[0].text, GetParam().text);
    }
}

// Rows that pass no colour expect adadad, so gray is the default. The three format rows expect no
// colour tag at all, and their placeholders go by position: "{1}{0}" with "b" and "a" gives "ab".
// The name becomes part of the test name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, QDLogTexts,
    testing::Values(LogCase{"LogGray", [] { QDLog::Log("Level loaded"); }, pr::LogLevel::Info,
                            "<color=#adadad>Level loaded</color>", false},
                    LogCase{"LogObject", [] { QDLog::Log(42, DebugColor::Magenta); }, pr::LogLevel::Info,
                            "<color=#ce29ff>42</color>", false},
                    LogCase{"Warning", [] { QDLog::LogWarning("slow", DebugColor::Orange); },
                            pr::LogLevel::Warning, "<color=#ff9900>slow</color>", false},
                    LogCase{"ErrorRed", [] { QDLog::LogError("int.TryParse Error", DebugColor::Red); },
                            pr::LogLevel::Error, "<color=#e34234>int.TryParse Error</color>", true},
                    LogCase{"ErrorGray", [] { QDLog::LogError("broken"); }, pr::LogLevel::Error,
                            "<color=#adadad>broken</color>", true},
                    LogCase{"LogWithContext", [] { QDLog::Log("tapped", nullptr, DebugColor::Green); },
                            pr::LogLevel::Info, "<color=#19e619>tapped</color>", false},
                    LogCase{"WarningWithContext", [] { QDLog::LogWarning("late", nullptr); },
                            pr::LogLevel::Warning, "<color=#adadad>late</color>", false},
                    LogCase{"ErrorWithContext", [] { QDLog::LogError("lost", nullptr, DebugColor::Red); },
                            pr::LogLevel::Error, "<color=#e34234>lost</color>", true},
                    LogCase{"Format", [] { QDLog::LogFormat("{0} of {1}", 3, "ten"); }, pr::LogLevel::Info,
                            "3 of ten", false},
                    LogCase{"WarningFormat", [] { QDLog::LogWarningFormat("{1}{0}", "b", "a"); },
                            pr::LogLevel::Warning, "ab", false},
                    LogCase{"ErrorFormat", [] { QDLog::LogErrorFormat("code {0}", -2); }, pr::LogLevel::Error,
                            "code -2", true},
                    LogCase{"Exception", [] { QDLog::LogException(std::runtime_error("flow ended")); },
                            pr::LogLevel::Exception, "flow ended", true}),
    [](const testing::TestParamInfo<LogCase>& info) { return info.param.name; });

TEST_F(QDLogTest, DroppedMessageBuildsNoText) {
    pr::BuildFlags::SetDebugBuild(false);
    // The count is static and outlives a test, so it starts from zero here whatever ran before.
    Expensive::formatted = 0;
    QDLog::Log(Expensive{});
    EXPECT_EQ(Expensive::formatted, 0);
    // The same call in a debug build must format exactly once; this proves that the zero above
    // comes from the dropped message and not from a counter that never moves.
    pr::BuildFlags::SetDebugBuild(true);
    QDLog::Log(Expensive{});
    EXPECT_EQ(Expensive::formatted, 1);
}

TEST_F(QDLogTest, UnknownColourFailsWhenWrittenAndWritesNothing) {
    // The cast gives a value that is no key of the colour map, so the lookup throws.
    const auto unknown = static_cast<DebugColor>(9);
    pr::BuildFlags::SetDebugBuild(true);
    EXPECT_THROW(QDLog::Log("x", unknown), std::out_of_range);
    pr::BuildFlags::SetDebugBuild(false);
    EXPECT_NO_THROW(QDLog::Log("x", unknown)) << "a dropped message never looks its colour up";
    // Errors are written in release builds too, so here the colour is looked up and the call
    // throws even with the debug flag off.
    EXPECT_THROW(QDLog::LogError("x", unknown), std::out_of_range);
    // Covers the three calls above: the two that throw do so before anything reaches the log.
    EXPECT_TRUE(log.Entries().empty());
}

// Records which object each entry was about.
struct ContextSink final : pr::ILogSink {
    // The pointers are not owned and are only compared by address.
    std::vector<std::pair<std::string, const pr::SceneObject*>> entries;
    void Write(pr::LogLevel, std::string_view text) override {
        // The context has to be read during the write, since it is gone once the logging call
        // returns. The text is copied because a string_view does not keep its characters alive.
        entries.emplace_back(std::string(text), pr::LogContext::Current());
    }
};

class QDLogEngineTest : public pr::test::EngineFixture {
protected:
    void SetUp() override { _wasDebug = pr::BuildFlags::IsDebugBuild(); }
    void TearDown() override {
        pr::BuildFlags::SetDebugBuild(_wasDebug);
        // The override replaces the base version, so the engine fixture's own teardown has to be
        // called by name.
        pr::test::EngineFixture::TearDown();
    }

private:
    bool _wasDebug = false;
};

TEST_F(QDLogEngineTest, ContextFormsHandTheObjectToTheConsoleWithTheEntryOnly) {
    pr::BuildFlags::SetDebugBuild(true);
    auto& button = pr::GameObject::Create("Button");
    ContextSink sink;
    // The sink lives on this test's stack, so the previous one must be back in place before the
    // test returns; otherwise the log would keep a pointer to a dead object.
    pr::ILogSink* previous = pr::Log::SetSink(&sink);
    QDLog::LogWarning("pressed twice", &button, DebugColor::Yellow);
    QDLog::LogError("plain");
    // A component can be the context as well as a game object; the entry then names the transform
    // itself, not the button that carries it.
    QDLog::Log("component", &button.GetTransform());
    pr::Log::SetSink(previous);

    ASSERT_EQ(sink.entries.size(), 3u);
    EXPECT_EQ(sink.entries[0].first, "<color=#f0f409>pressed twice</color>");
    EXPECT_EQ(sink.entries[0].second, &button);
    EXPECT_EQ(sink.entries[1].second, nullptr) << "the context ends with its entry";
    EXPECT_EQ(sink.entries[2].second, &button.GetTransform());
    EXPECT_EQ(pr::LogContext::Current(), nullptr);
}

// The first call creates the object and later calls return the same one, so callers may call Init
// again without making duplicates.
TEST_F(QDLogEngineTest, InitMakesOneLastingObjectPerRun) {
    pr::GameObject* object = QDLog::Init();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "QDLog [Created in runtime]");
    EXPECT_NE(object->GetComponent<QDLog>(), nullptr);
    EXPECT_EQ(QDLog::Init(), object) << "a second call makes no second object";

    // The raw pointer cannot tell whether the object still exists, so a Ref is taken before the
    // scene goes and is tested afterwards.
    pr::Ref<pr::GameObject> kept(object);
    Scenes().UnloadScene(kTestScene);
    // One frame passes before the check, so that work the unload leaves to the next frame would
    // have shown its effect.
    RunFrames(1);
    EXPECT_TRUE(kept) << "the object outlives the scene it was made in";
    EXPECT_EQ(object->GetScene(), Scenes().PersistentScene());
}

// Uses no fixture, because the engine here must have no scene loaded. Init then reports an error
// and returns null, so callers have to expect a null result.
TEST(QDLogInit, WithoutASceneLogsAnErrorAndMakesNothing) {
    pr::ManualClock clock;
    pr::ManualPacer pacer(clock);
    pr::Engine engine(clock, pacer);
    pr::LogCapture log;
    EXPECT_EQ(QDLog::Init(), nullptr);
    EXPECT_TRUE(log.Contains("QDLog.Init found no scene", pr::LogLevel::Error));
}

TEST(ColorDictionary, NineColoursWithTheirHexTexts) {
    const std::pair<DebugColor, std::string_view> table[] = {
        {DebugColor::Black, "000000"},  {DebugColor::Gray, "adadad"},    {DebugColor::Green, "19e619"},
        {DebugColor::Yellow, "f0f409"}, {DebugColor::Orange, "ff9900"},  {DebugColor::Blue, "00bfff"},
        {DebugColor::Red, "e34234"},    {DebugColor::Magenta, "ce29ff"}, {DebugColor::White, "ffffff"}};
    // The size check and the nine lookups together pin the whole map: a missing colour makes at
    // throw, and an extra one changes the size.
    EXPECT_EQ(ColorDictionary::Colors().size(), 9u);
    for (const auto& [color, hex] : table)
        EXPECT_EQ(ColorDictionary::Colors().at(color), hex);
    EXPECT_EQ(ColorDictionary::Red, "e34234");
    EXPECT_EQ(ColorDictionary::Gray, "adadad");
}

} // namespace
