// The shared palette: one character per colour, read from palette.txt.
#pragma once

#include <allegro5/allegro.h>

#include <array>
#include <string>

namespace assets {

struct rgb {
  unsigned char r = 0, g = 0, b = 0;
};

class palette {
 public:
  // Reads "X RRGGBB name" lines; throws on a malformed line.
  void load(const std::string& path);
  bool has(char c) const { return defined_[static_cast<unsigned char>(c)]; }
  rgb operator[](char c) const { return colours_[static_cast<unsigned char>(c)]; }
  // Premultiplied colours for drawing with blending.
  ALLEGRO_COLOR colour(char c, float alpha = 1.0f) const;
  // A colour by its name in the file, for code-composed pictures.
  ALLEGRO_COLOR named(const std::string& name, float alpha = 1.0f) const;
  rgb named_rgb(const std::string& name) const;

 private:
  std::array<rgb, 256> colours_{};
  std::array<bool, 256> defined_{};
  std::array<std::string, 256> names_{};
};

// The one palette every picture is drawn from.
palette& shared_palette();

}  // namespace assets
