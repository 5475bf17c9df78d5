#include "platform/ui/Text.h"

#include <algorithm>

namespace pr {

void Text::SetFontSize(int size) { _fontSize = std::max(size, 1); }

} // namespace pr
