/*
 * Checks how a services initializer turns the answers of several services into one overall status.
 * A manager starts a list of scripted services, which answer inside their start, later through
 * Report, or not at all. The manager notes its callbacks as text, so one list comparison covers
 * their number, order and status. The overall status comes once no service is pending, or when the
 * time bound counts the silent ones as Failed.
 */
#include "sdk/core/ServicesInitializer.h"

#include "tests/sdk/SdkFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace quendel;

/// A service that reports `status` inside its start (or never, with none).
class ScriptedService : public AbstractInitializable {
public:
    ScriptedService(int priority, std::optional<InitializationStatus> status)
        : _priority(priority), _status(status) {}
    int Priority() const override { return _priority; }
    // The base class runs first, so the service is set up before it reports. With a status given,
    // the answer arrives while the manager is still inside its own start call.
    void Initialize(bool isTrackingEnabled) override {
        AbstractInitializable::Initialize(isTrackingEnabled);
        ++starts;
        if (_status) InvokeOnServiceInitialized(*_status);
    }
    // Lets a test answer after the start call has returned; used with services made without a
    // status.
    void Report(InitializationStatus status) { InvokeOnServiceInitialized(status); }
    int starts = 0;

private:
    int _priority;
    std::optional<InitializationStatus> _status;
};

/// A manager that notes its callbacks in order.
class RecordingManager : public ServicesInitializer {
public:
    RecordingManager() {
        // Subscribed in the constructor, before a start can happen; an empty list ends inside
        // Start, and a later handler would miss that.
        OnInitialized().Add([this](InitializationStatus status) {
            calls.push_back("OnInitialized " + std::string(InitializationStatusName(status)));
        });
    }
    void Start(const std::vector<IInitializable*>& services) { Initialize(services, false); }
    std::vector<std::string> calls;

protected:
    void BeforeInitializationCallback(InitializationStatus status) override {
        calls.push_back("Before " + std::string(InitializationStatusName(status)));
    }
    void AfterInitializationCallback(InitializationStatus status) override {
        calls.push_back("After " + std::string(InitializationStatusName(status)));
    }
};

class ServicesInitializerTest : public sdk_test::SdkFixture {};

TEST_F(ServicesInitializerTest, AnEmptyListEndsWithNoneAndNoAfterCallback) {
    RecordingManager manager;
    manager.Start({});
    // With no services the status is None and the sequence stops after the event: the After
    // callback belongs to starts that had something to start.
    EXPECT_EQ(manager.calls, (std::vector<std::string>{"Before None", "OnInitialized None"}));
    EXPECT_TRUE(manager.IsInitialized());
}

TEST_F(ServicesInitializerTest, AFailedServiceMakesTheWholeStartFailedAndIsNotAvailable) {
    // One failure outweighs the success of the other service for the overall status, yet the good
    // one stays available.
    ScriptedService good(2, InitializationStatus::Success), bad(1, InitializationStatus::Failed);
    RecordingManager manager;
    manager.Start({&good, &bad});
    EXPECT_EQ(manager.calls,
              (std::vector<std::string>{"Before Failed", "OnInitialized Failed", "After Failed"}));
    ASSERT_EQ(manager.AvailableServices().size(), 1u);
    EXPECT_EQ(manager.AvailableServices()[0], &good);
    // The log names the service by its qualified type name, so renaming the class or moving it out
    // of the unnamed namespace changes this text.
    EXPECT_TRUE(
        Log().Contains("Service (anonymous namespace)::ScriptedService initialized with status Failed"));
}

TEST_F(ServicesInitializerTest, AServicePassedTwiceIsStartedOnce) {
    ScriptedService late(1, std::nullopt);
    RecordingManager manager;
    // Covers both kinds of repeat: twice in one list, and again in a second call while the first
    // answer is still pending. The single set of callbacks shows that the repeats are not waited
    // for either.
    manager.Start({&late, &late});
    manager.Start({&late});
    EXPECT_EQ(late.starts, 1);
    late.Report(InitializationStatus::Success);
    EXPECT_EQ(manager.calls,
              (std::vector<std::string>{"Before Success", "OnInitialized Success", "After Success"}));
}

TEST_F(ServicesInitializerTest, AServiceThatNeverReportsCountsAsFailedAtItsBound) {
    ScriptedService silent(1, std::nullopt);
    RecordingManager manager;
    // Set before Start, so that it applies to the service started next.
    manager.SetServiceStartBound(1.0);
    manager.Start({&silent});
    // Half a second is inside the 1 s bound; the further second brings the total to 1.5 s, well
    // past it.
    RunSeconds(0.5);
    EXPECT_FALSE(manager.IsInitialized());
    RunSeconds(1.0);
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(manager.calls.back(), "After Failed");
    EXPECT_TRUE(
        Log().Contains("did not report its start within 1 s; it counts as Failed", pr::LogLevel::Error));
    // The bound has already settled this service as Failed, so the late Success must not add it to
    // the available ones.
    silent.Report(InitializationStatus::Success);
    EXPECT_TRUE(manager.AvailableServices().empty()) << "a late answer after the bound changes nothing";
}

} // namespace
