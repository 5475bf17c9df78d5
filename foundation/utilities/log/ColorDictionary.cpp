/*
 * Converts the compile-time hex views into owned strings in one table, which HexOf searches and
 * hands out by reference. The references stay valid because the table lives for the rest of the
 * program and is const.
 */
#include "foundation/utilities/log/ColorDictionary.h"

#include <stdexcept>

const std::map<DebugColor, std::string>& ColorDictionary::Colors() {
    static const std::map<DebugColor, std::string> colors{
        {DebugColor::Black, std::string(Black)},   {DebugColor::Gray, std::string(Gray)},
        {DebugColor::Green, std::string(Green)},   {DebugColor::Yellow, std::string(Yellow)},
        {DebugColor::Orange, std::string(Orange)}, {DebugColor::Blue, std::string(Blue)},
        {DebugColor::Red, std::string(Red)},       {DebugColor::Magenta, std::string(Magenta)},
        {DebugColor::White, std::string(White)},
    };
    return colors;
}

const std::string& ColorDictionary::HexOf(DebugColor color) {
    const auto& colors = Colors();
    auto found = colors.find(color);
    if (found == colors.end()) {
        // The message carries the numeric value, since an unlisted colour has no name to print.
        throw std::out_of_range("no log colour " + std::to_string(static_cast<int>(color)));
    }
    return found->second;
}
