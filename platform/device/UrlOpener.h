#pragma once

#include <string>
#include <string_view>

namespace pr {

/// Opens web links in the user's browser through the desktop's opener program. Only https links are
/// opened, and the link reaches the program as one argument of its argument vector: no shell ever
/// reads it.
class UrlOpener {
public:
    explicit UrlOpener(std::string program = "xdg-open");

    /// True when the opener program was started with the link; false, logged, for a refused link or
    /// a program that cannot be started. Does not wait for the browser.
    bool Open(std::string_view url) const;

    /// Why `url` is refused, or empty when it is an https link that may be opened.
    static std::string RefusalReason(std::string_view url);

private:
    std::string _program;
};

/// Opens `url` with the desktop's opener program.
bool OpenUrl(std::string_view url);

} // namespace pr
