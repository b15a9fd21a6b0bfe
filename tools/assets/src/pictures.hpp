// The pictures composed by code, by file name.
#pragma once

#include <allegro5/allegro.h>

#include <string>

#include "canvas.hpp"

namespace assets {

// True when the file is composed by code rather than read from a sheet.
bool is_composed(const std::string& file);
// Makes it; the sheets it builds on must already be in ctx.made.
ALLEGRO_BITMAP* compose(const std::string& file, context& ctx);

}  // namespace assets
