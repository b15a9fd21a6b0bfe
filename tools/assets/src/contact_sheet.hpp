// A review picture: every sprite sheet at 4x, labelled, on one PNG.
#pragma once

#include <string>

namespace assets {

void write_contact_sheet(const std::string& game_dir, const std::string& out_png,
                         const std::string& font_path);

}  // namespace assets
