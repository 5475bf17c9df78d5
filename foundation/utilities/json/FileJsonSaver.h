#pragma once

#include "foundation/utilities/json/OutsideJson.h"
#include "foundation/utilities/log/QDLog.h"
#include "platform/assets/Resources.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

/// Records kept as JSON files: written to and read from the "Resources" folder of the user data
/// folder, or read from the game's resources. T is written and read through its nlohmann
/// `to_json` / `from_json`.
class FileJsonSaver final {
public:
    /// `resources` must outlive the saver.
    FileJsonSaver(std::filesystem::path dataFolder, const pr::Resources& resources)
        : _dataFolder(std::move(dataFolder)), _resources(resources) {}

    /// Writes `data` to <data>/Resources/<file name of filePath>, whole: a crash leaves the old or
    /// the new file. False, with the error logged, when it cannot be written.
    template <class T> bool SaveJsonToFile(const T& data, std::string_view filePath) const {
        QDLog::Log(filePath);
        const std::filesystem::path fullPath = ResourcesFolder() / std::filesystem::path(filePath).filename();
        QDLog::Log("SaveJsonToFile " + fullPath.string());
        return WriteWhole(fullPath, nlohmann::json(data).dump());
    }

    /// Reads <data>/Resources/<filePath> as a T. Throws std::runtime_error when the file cannot be
    /// read and JsonParseError when its text is not a T.
    template <class T> T LoadJsonFromFile(std::string_view filePath) const {
        const std::filesystem::path fullPath = ResourcesFolder() / std::filesystem::path(filePath);
        QDLog::Log("LoadJsonFromFile " + fullPath.string());
        return Read<T>(ReadWhole(fullPath));
    }

    /// Reads the game's resource `filePath` (".json" added when it has no extension) as a T; a
    /// missing or unreadable resource is logged and gives T's default value.
    template <class T> T LoadJsonFromResources(std::string_view filePath) const {
        const std::filesystem::path path(filePath);
        QDLog::Log(path.stem().string());
        const std::string resourcePath = path.has_extension() ? path.string() : path.string() + ".json";
        const pr::TextLoadResult text = _resources.LoadText(resourcePath);
        if (!text) {
            QDLog::LogError("Failed to load JSON file: " + resourcePath);
            return T{};
        }
        try {
            return Read<T>(*text.text);
        } catch (const JsonParseError& error) {
            QDLog::LogError("Failed to read JSON file: " + resourcePath + ": " + error.what());
            return T{};
        }
    }

    /// Deletes the file SaveJsonToFile wrote for `filePath` (<data>/Resources/<its file name>).
    /// True when a file was deleted; a missing file is logged and false, so is one that cannot go.
    bool DeleteFile(std::string_view filePath) const;

    std::filesystem::path ResourcesFolder() const { return _dataFolder / "Resources"; }

private:
    template <class T> static T Read(const std::string& text) {
        const nlohmann::json json = OutsideJson::ParseRecord(text);
        try {
            return json.get<T>();
        } catch (const nlohmann::json::exception& error) {
            throw JsonParseError(error.what());
        }
    }
    static bool WriteWhole(const std::filesystem::path& path, const std::string& text);
    static std::string ReadWhole(const std::filesystem::path& path);

    std::filesystem::path _dataFolder;
    const pr::Resources& _resources;
};
