/*
 * Cuts text into views of the caller's buffer, valid only while that buffer lives.
 */
#include "foundation/utilities/utils/TextSplit.h"

namespace Utils {

std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        // After a final separator this equals the size, and substr yields the last, empty part.
        start = end + 1;
    }
}

} // namespace Utils
