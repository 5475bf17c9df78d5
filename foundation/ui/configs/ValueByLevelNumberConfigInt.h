#pragma once

#include "foundation/ui/configs/ValueByLevelNumberConfig.h"

/// The int form: read for the regular win coins and the meta currency earned per level.
class ValueByLevelNumberConfigInt : public ValueByLevelNumberConfig<int> {};
