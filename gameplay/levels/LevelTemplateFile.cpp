#include "gameplay/levels/LevelTemplateFile.h"

#include "gameplay/levels/DataFile.h"
#include "gameplay/levels/LevelTemplateReader.h"
#include "gameplay/levels/LevelTemplateValidator.h"

DataResult<LevelTemplate> LevelTemplateFile::Parse(std::string_view text, std::string_view levelName,
                                                   const FigureCatalog& figures) {
    DataResult<LevelTemplate> read = LevelTemplateReader::Read(text, levelName);
    // Links between fields are only checked once every field has been read: a refused field would
    // otherwise show up again as a wrong link.
    if (!read) return read;
    std::vector<DataError> errors = LevelTemplateValidator::Validate(*read.Value, levelName, figures);
    if (!errors.empty()) return DataResult<LevelTemplate>::Refused(std::move(errors));
    return read;
}

DataResult<LevelTemplate> LevelTemplateFile::Load(const pr::Resources& resources,
                                                  std::string_view relativePath,
                                                  const FigureCatalog& figures) {
    return DataFile::Load<LevelTemplate>(
        resources, relativePath,
        [&](std::string_view text, std::string_view name) { return Parse(text, name, figures); });
}
