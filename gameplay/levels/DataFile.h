#pragma once

#include "gameplay/levels/DataError.h"
#include "gameplay/levels/DataErrorLog.h"
#include "gameplay/levels/JsonObjectReader.h"
#include "platform/assets/Resources.h"

#include <string>
#include <string_view>
#include <type_traits>

/// A data file of the resources folder read into its typed form.
class DataFile {
public:
    /// Parses `text` and reads its top object with `readRoot(reader)`; the value only when nothing
    /// in the file was refused.
    template <class ReadRoot>
    static auto Read(std::string_view text, std::string_view fileName, ReadRoot&& readRoot)
        -> DataResult<std::invoke_result_t<ReadRoot&, JsonObjectReader&>> {
        using Result = DataResult<std::invoke_result_t<ReadRoot&, JsonObjectReader&>>;
        DataErrorLog errors{std::string(fileName)};
        const auto document = JsonObjectReader::Parse(text, errors);
        if (!document) return Result::Refused(errors.TakeErrors());
        JsonObjectReader root(*document, "", errors);
        auto value = readRoot(root);
        root.RefuseUnknownMembers();
        if (errors.HasErrors()) return Result::Refused(errors.TakeErrors());
        return Result::Accepted(std::move(value));
    }

    /// Reads `relativePath` with `read(text, relativePath)`; a file that cannot be loaded or is
    /// refused is written to the log, one line per problem, and the answer says why.
    template <class T, class Read>
    static DataResult<T> Load(const pr::Resources& resources, std::string_view relativePath, Read&& read) {
        const pr::TextLoadResult text = resources.LoadText(relativePath);
        DataResult<T> result =
            text ? read(*text.text, relativePath)
                 : DataResult<T>::Refused({{std::string(relativePath), "", "unreadable", text.error}});
        DataErrorLog::LogRefusal(result.Errors);
        return result;
    }
};
