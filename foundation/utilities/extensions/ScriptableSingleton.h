#pragma once

#include "foundation/utilities/extensions/SettingsAssets.h"
#include "foundation/utilities/json/OutsideJson.h"
#include "foundation/utilities/log/QDLog.h"
#include "platform/assets/Resources.h"

#include <memory>
#include <string>

/// Base of settings assets: one instance per T for the process, read on first use from the JSON
/// file "<FileName>.json" of the resources folder. T names itself (`static constexpr const char*
/// FileName`), derives from ScriptableSingleton<T> and reads through its nlohmann `from_json`.
/// A missing or unreadable asset warns "No instance of <FileName> found, using default values" and
/// gives a default T, whose OnCreate then runs.
template <class T> class ScriptableSingleton {
public:
    virtual ~ScriptableSingleton() = default;

    static const char* FileName() { return T::FileName; }
    static std::string ResourcePath() { return FileName(); }

    static T& Instance() {
        std::unique_ptr<T>& cached = CachedInstance();
        if (!cached) cached = Load();
        if (!cached) {
            QDLog::LogWarning(std::string("No instance of ") + FileName() + " found, using default values");
            cached = std::make_unique<T>();
            static_cast<ScriptableSingleton&>(*cached).OnCreate();
        }
        return *cached;
    }

    /// Forgets the instance, so the next use reads the asset again (tests, a reloaded folder).
    static void ResetInstance() { CachedInstance().reset(); }

protected:
    /// After a default instance was made because no asset was found.
    virtual void OnCreate() {}

private:
    static std::unique_ptr<T>& CachedInstance() {
        static std::unique_ptr<T> cachedInstance;
        return cachedInstance;
    }

    static std::unique_ptr<T> Load() {
        const pr::Resources* resources = SettingsAssets::Resources();
        if (!resources) return nullptr;
        const pr::TextLoadResult text = resources->LoadText(ResourcePath() + ".json");
        if (!text) return nullptr;
        try {
            auto loaded = std::make_unique<T>();
            OutsideJson::ParseRecord(*text.text).get_to(*loaded);
            return loaded;
        } catch (const std::exception& error) {
            QDLog::LogError(ResourcePath() + ".json cannot be read: " + error.what());
            return nullptr;
        }
    }
};
