/*
 * Checks that the application object registers itself on Load, loads the services on its direct
 * children in Setup and unloads them in UnLoad. The child services append their calls to one
 * shared string, so a single comparison covers both which services were reached and in what order.
 */
#include "foundation/app/App.h"
#include "foundation/app/PlainClassBootstrap.h"
#include "foundation/app/ServiceLocator.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Shared by every service in the tree and by the tests, so it is cleared before each test and
// again between loading and unloading.
std::string g_journal;

class RecordingBootstrap final : public PlainClassBootstrap {
public:
    explicit RecordingBootstrap(std::string name) : _name(std::move(name)) {}

protected:
    void DoRegisterPlainClassServices() override { g_journal += "load " + _name + ";"; }
    void DoUnRegisterPlainClassServices() override { g_journal += "unload " + _name + ";"; }

private:
    std::string _name;
};

// A child service that only loads.
class LoadOnlyService final : public pr::Component, public ILoadableAppService {
public:
    void Load() override { g_journal += "load only;"; }
};

class AppTest : public pr::test::EngineFixture {
protected:
    AppTest() { g_journal.clear(); }
    // Runs even when a test stops before UnLoad, so the registry does not keep a pointer to an App
    // that is gone.
    ~AppTest() override { UnRegisterService<IAppService>(); }

    // Besides the services to be found, the tree holds a child without one, which must be passed
    // over, and a service one level deeper, which must not be loaded.
    App& BuildApplicationObject() {
        auto& root = pr::GameObject::Create("App");
        App& app = root.AddComponent<App>();
        pr::GameObject::Create("Bootstrap", &root.GetTransform()).AddComponent<RecordingBootstrap>("first");
        pr::GameObject::Create("Decoration", &root.GetTransform());
        auto& second = pr::GameObject::Create("Vibrations", &root.GetTransform());
        second.AddComponent<RecordingBootstrap>("second");
        pr::GameObject::Create("Nested", &second.GetTransform())
            .AddComponent<RecordingBootstrap>("grandchild");
        pr::GameObject::Create("Notifications", &root.GetTransform()).AddComponent<LoadOnlyService>();
        return app;
    }
};

TEST_F(AppTest, LoadsAndUnloadsDirectChildrenInChildOrder) {
    App& app = BuildApplicationObject();
    app.Load();
    EXPECT_EQ(ResolveService<IAppService>(), &app);

    app.Setup();
    EXPECT_EQ(g_journal, "load first;load second;load only;");

    g_journal.clear();
    app.UnLoad();
    // The load-only service has no unload step, so it leaves no entry here.
    EXPECT_EQ(g_journal, "unload first;unload second;") << "unloading keeps the loading order";
    EXPECT_FALSE(IsServiceRegistered<IAppService>());
}

} // namespace
