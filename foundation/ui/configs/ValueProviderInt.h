#pragma once

#include "foundation/ui/configs/ValueProvider.h"

/// The int form of a value provider asset.
class ValueProviderInt : public ValueProvider<int> {};
