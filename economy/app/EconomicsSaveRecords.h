#pragma once

#include "foundation/save/SaveRecordsList.h"

#include <string>
#include <vector>

/// The game's ten saved records in the order the save service creates and loads them. The boosters
/// record's converter copies the old keys of `boosterIds`, the configured boosters in list order.
SaveRecordsList CreateEconomicsSaveRecords(std::vector<std::string> boosterIds);
