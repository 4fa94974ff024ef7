// A lower layer that reaches up: the layer check must refuse it.
#pragma once

#include "fonts/glyph_table.hpp"
#include "screens/work/layout.hpp"
