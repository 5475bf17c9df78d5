/*
 * Checks the registry that maps a type to a service pointer: which type becomes the key, what a
 * second registration does, and how an absent entry differs from a stored null. The tests use both
 * the free functions and the ServiceLocator members. The registry outlives a test while the
 * registered clocks are locals, so the entries are removed after each one.
 */
#include "foundation/app/ServiceLocator.h"

#include <gtest/gtest.h>

namespace {

// A clock service registered the way the economy registers its local clock: under its interface.
class ITestClockService : public IService {
public:
    virtual int Now() const = 0;
};
class TestClockServiceLocal final : public ITestClockService {
public:
    explicit TestClockServiceLocal(int now) : _now(now) {}
    int Now() const override { return _now; }

private:
    int _now;
};

class ServiceLocatorTest : public testing::Test {
protected:
    // Clears both possible keys whichever of them a test used; removing an absent one does
    // nothing.
    void TearDown() override {
        UnRegisterService<ITestClockService>();
        UnRegisterService<TestClockServiceLocal>();
    }
};

TEST_F(ServiceLocatorTest, EntryIsKeyedByTheTypeNamedAtTheCall) {
    TestClockServiceLocal clock(7);
    RegisterService<ITestClockService>(&clock);
    EXPECT_TRUE(IsServiceRegistered<ITestClockService>());
    EXPECT_FALSE(IsServiceRegistered<TestClockServiceLocal>());
    EXPECT_EQ(ResolveService<ITestClockService>()->Now(), 7);
    // The object is of this type, but lookup goes by the key alone and does not search for related
    // types.
    EXPECT_THROW(ResolveService<TestClockServiceLocal>(), ServiceNotRegisteredError);

    UnRegisterService<ITestClockService>();
    // With no type named, the key is deduced from the pointer, so it becomes the concrete class
    // and the interface stays unregistered.
    RegisterService(&clock);
    EXPECT_EQ(ResolveService<TestClockServiceLocal>(), &clock);
    EXPECT_FALSE(IsServiceRegistered<ITestClockService>());
}

TEST_F(ServiceLocatorTest, RegisteringAgainReplacesTheEntry) {
    TestClockServiceLocal first(1), second(2);
    ServiceLocator::Register<ITestClockService>(&first);
    ServiceLocator::Register<ITestClockService>(&second);
    EXPECT_EQ(ServiceLocator::Resolve<ITestClockService>()->Now(), 2);
}

TEST_F(ServiceLocatorTest, AbsentTypeFailsAndStoredNullResolvesToNull) {
    try {
        ServiceLocator::Resolve<ITestClockService>();
        FAIL() << "resolving an absent type must fail";
    } catch (const ServiceNotRegisteredError& error) {
        // Looks only for the name within the text, since the wording around it may vary.
        EXPECT_NE(std::string(error.what()).find("ITestClockService"), std::string::npos) << error.what();
    }
    ServiceLocator::UnRegister<ITestClockService>(); // absent: nothing happens

    ServiceLocator::Register<ITestClockService>(nullptr);
    // A stored null counts as registered, so a true answer here does not promise a usable pointer.
    EXPECT_TRUE(ServiceLocator::IsRegistered<ITestClockService>());
    EXPECT_EQ(ServiceLocator::Resolve<ITestClockService>(), nullptr);
}

} // namespace
