/*
 * Checks what the service locator promises: which object each binding strategy yields, how lookups
 * by interface behave, and when installers run. The fixture gives each test a fresh locator and
 * log capture, and the tests compare pointers, counters and logged lines. Greeter numbers its
 * instances through a static counter, so an object made too early shows up as a count. The
 * recording installers push their names into a shared Recorder, which makes the order they ran in
 * visible.
 */
#include "sdk/core/di/ServiceLocator.h"

#include "tests/sdk/SdkLogLines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using quendel::DependencyInjection::InstallerPriority;
using quendel::DependencyInjection::IResolvable;
using quendel::DependencyInjection::IServiceInstaller;
using quendel::DependencyInjection::ServiceLocator;

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual int Id() const = 0;
};
class Greeter : public IGreeter {
public:
    // Pre-increment numbers the first instance 1. A LoudGreeter is counted too, since it runs this
    // constructor as its base.
    Greeter() : _id(++made) {}
    int Id() const override { return _id; }
    // Static, so it outlives a single test. Without the reset in SetUp, the count checks would
    // depend on which tests ran earlier in the process.
    static inline int made = 0;

private:
    int _id;
};
// A type of its own, so it can be bound beside Greeter while still being found as an IGreeter by
// ResolveMany.
class LoudGreeter : public Greeter {};
class Unrelated {};

/// Counts its dependency resolutions and keeps what it found.
class Collaborator : public IResolvable {
public:
    // The lookup happens while the collaborator itself is being resolved, so IGreeter has to be
    // bound by then or greeter stays null.
    void ResolveDependencies(ServiceLocator& locator) override {
        ++resolutions;
        greeter = locator.Resolve<IGreeter>();
    }
    int resolutions = 0;
    IGreeter* greeter = nullptr;
};

class ServiceLocatorTest : public ::testing::Test {
protected:
    void SetUp() override { Greeter::made = 0; }
    // Members are built in declaration order and destroyed in reverse, so the capture exists for
    // the locator's whole lifetime.
    pr::LogCapture log;
    ServiceLocator locator;
};

TEST_F(ServiceLocatorTest, EachStrategyYieldsAsItPromises) {
    // The argument true makes the singleton lazy: the bind only records how to make it.
    locator.Bind<Greeter>().AsSingleton<Greeter>(true);
    locator.Bind<LoudGreeter>().AsTransient<LoudGreeter>();
    Greeter given;
    // The test keeps ownership of the given object. It lives on the stack, so the locator may hand
    // out its address but must not delete it.
    locator.Bind<IGreeter>().FromInstance(&given);
    int calls = 0;
    locator.Bind<Unrelated>().FromMethod([&calls]() -> Unrelated* {
        ++calls;
        return nullptr;
    });

    // The one instance counted is `given`. Binding neither the lazy Greeter nor the transient
    // LoudGreeter has constructed anything.
    EXPECT_EQ(Greeter::made, 1) << "a lazy singleton is not made before its first resolve";
    Greeter* first = locator.Resolve<Greeter>();
    EXPECT_EQ(first, locator.Resolve<Greeter>());
    EXPECT_NE(locator.Resolve<LoudGreeter>(), locator.Resolve<LoudGreeter>());
    EXPECT_EQ(locator.Resolve<IGreeter>(), &given);
    // The getter's null comes back as the result and is not remembered, so the second resolve
    // calls the getter again and calls reaches 2.
    EXPECT_EQ(locator.Resolve<Unrelated>(), nullptr);
    EXPECT_EQ(locator.Resolve<Unrelated>(), nullptr);
    EXPECT_EQ(calls, 2) << "a method binding asks its getter at every resolve";
}

TEST_F(ServiceLocatorTest, AnEagerSingletonIsMadeAndResolvedAtOnce) {
    // Bound ahead of the collaborator, whose ResolveDependencies looks this interface up.
    locator.Bind<IGreeter>().AsSingleton<Greeter>(true);
    locator.Bind<Collaborator>().AsSingleton<Collaborator>(false);
    Collaborator* made = locator.Resolve<Collaborator>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->resolutions, 1);
    EXPECT_EQ(made->greeter, locator.Resolve<IGreeter>());
    locator.Resolve<Collaborator>();
    EXPECT_EQ(made->resolutions, 1) << "dependencies are resolved once per singleton";
}

TEST_F(ServiceLocatorTest, AnUnboundInterfaceGivesNoneButResolveManyFindsItsImplementations) {
    locator.Bind<Greeter>().AsSingleton<Greeter>(true);
    locator.Bind<Unrelated>().AsSingleton<Unrelated>(true);
    locator.Bind<LoudGreeter>().AsSingleton<LoudGreeter>(true);
    // Resolve needs a binding for exactly the requested type; a bound class that implements the
    // interface is not enough.
    EXPECT_EQ(locator.Resolve<IGreeter>(), nullptr);
    EXPECT_TRUE(log.Entries().empty()) << "resolving an unbound type logs nothing";
    // Here the match goes by inheritance: Greeter and LoudGreeter qualify, while Unrelated, bound
    // between them, is skipped. The lazy singletons are made on the way, and the later single
    // resolves return the same objects.
    const std::vector<IGreeter*> all = locator.ResolveMany<IGreeter>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], locator.Resolve<Greeter>()) << "binding order";
    EXPECT_EQ(all[1], locator.Resolve<LoudGreeter>());
}

TEST_F(ServiceLocatorTest, ASecondBindKeepsTheFirstAndHandsOutAnInertBinding) {
    Greeter first;
    Greeter second;
    locator.Bind<IGreeter>().FromInstance(&first);
    // Bind returns a usable reference even when the type is taken, so callers can go on chaining
    // without a check.
    auto& inert = locator.Bind<IGreeter>();
    EXPECT_FALSE(inert.IsLive());
    // Each strategy call is accepted and ignored, so `second` is never handed out and the binding
    // itself resolves to null.
    inert.FromInstance(&second).AsSingleton<Greeter>(false).AsTransient<Greeter>();
    EXPECT_EQ(inert.Resolve(), nullptr);
    // No strategy follows, yet this counts as the second warning: the line comes from Bind itself,
    // not from the strategy calls.
    locator.Bind<IGreeter>();
    EXPECT_EQ(locator.Resolve<IGreeter>(), &first);
    EXPECT_EQ(sdk_test::Occurrences(log, "IGreeter is already binded! Skipped."), 2u)
        << "one warning per extra bind";
}

/// Records the order installers ran in.
struct Recorder {
    std::vector<std::string> installed;
};
// Installers are told apart by type, so the tag is what lets several be added to one locator. Two
// with the same tag count as repeats even when their names differ.
template <int Tag> class RecordingInstaller : public IServiceInstaller {
public:
    RecordingInstaller(Recorder& recorder, InstallerPriority priority, std::string name)
        : _recorder(recorder), _priority(priority), _name(std::move(name)) {}
    InstallerPriority Priority() const override { return _priority; }
    void Install(ServiceLocator&) override { _recorder.installed.push_back(_name); }

private:
    // Held by reference, so the Recorder must still exist whenever an installer runs, not just
    // when it is added.
    Recorder& _recorder;
    InstallerPriority _priority;
    std::string _name;
};

TEST_F(ServiceLocatorTest, InstallersRunByPriorityThenInTheOrderAdded) {
    Recorder recorder;
    locator.AddInstaller(
        std::make_unique<RecordingInstaller<1>>(recorder, InstallerPriority::Default, "default"));
    locator.AddInstaller(
        std::make_unique<RecordingInstaller<2>>(recorder, InstallerPriority::Module, "module a"));
    locator.AddInstaller(
        std::make_unique<RecordingInstaller<3>>(recorder, InstallerPriority::Instant, "instant"));
    EXPECT_EQ(recorder.installed, std::vector<std::string>{"instant"})
        << "an Instant installer runs when added";
    locator.AddInstaller(
        std::make_unique<RecordingInstaller<4>>(recorder, InstallerPriority::Module, "module b"));
    locator.AddInstaller(std::make_unique<RecordingInstaller<5>>(
        recorder, InstallerPriority::ModulesInitializer, "initializer"));
    locator.ProcessInstallers();
    // A repeated pass must change nothing; otherwise names would appear twice in the list below.
    locator.ProcessInstallers();
    // Priority outweighs the order of adding: "initializer" was added last but runs before both
    // modules, and "default" was added first but runs last. The two modules tie and keep their
    // order, a before b.
    EXPECT_EQ(recorder.installed,
              (std::vector<std::string>{"instant", "initializer", "module a", "module b", "default"}));
}

TEST_F(ServiceLocatorTest, NullAndRepeatedInstallersAreRefusedWithTheirLines) {
    Recorder recorder;
    locator.AddInstaller(nullptr);
    locator.AddInstaller(
        std::make_unique<RecordingInstaller<1>>(recorder, InstallerPriority::Instant, "first"));
    // Same tag, different name: it is refused by its type, so "again" never reaches the recorder
    // although Instant would have run it at once.
    locator.AddInstaller(
        std::make_unique<RecordingInstaller<1>>(recorder, InstallerPriority::Instant, "again"));
    EXPECT_EQ(recorder.installed, std::vector<std::string>{"first"});
    EXPECT_EQ(sdk_test::Occurrences(log, "Installer cannot be null."), 1u);
    EXPECT_EQ(sdk_test::Occurrences(log, "Installer already added: RecordingInstaller<1>"), 1u);
}

TEST_F(ServiceLocatorTest, AnInstallerAddedAfterThePassIsLoggedAndNeverRuns) {
    Recorder recorder;
    // Even a pass with no installers closes the list, so the one added next is too late, and the
    // second pass does not pick it up.
    locator.ProcessInstallers();
    locator.AddInstaller(
        std::make_unique<RecordingInstaller<1>>(recorder, InstallerPriority::Service, "late"));
    locator.ProcessInstallers();
    EXPECT_TRUE(recorder.installed.empty()) << "the installers run in one pass";
    EXPECT_EQ(sdk_test::Occurrences(log, "was added after the installers ran; it will not be installed."),
              1u);
}

} // namespace
