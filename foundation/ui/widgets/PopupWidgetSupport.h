#pragma once

#include <string>

class UI;

/// The live UI manager for a widget about to open or close `popupName`; null (and an error in the
/// log) when none runs.
UI* FindUIManager(const std::string& popupName);
