#pragma once

#include "gameplay/levels/DataError.h"
#include "gameplay/levels/DataErrorLog.h"
#include "platform/assets/Resources.h"

#include <string>
#include <string_view>

/// A data file of the resources folder read into its typed form.
class DataFile {
public:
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
