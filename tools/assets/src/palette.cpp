/*
 * Reads colour lines into tables indexed by character and turns an entry, found by character or by
 * name, into an Allegro colour. Drawing code shares the single instance from shared_palette. A
 * repeated character replaces the earlier entry.
 */
#include "palette.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assets {

void palette::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string key, hex, name;
    words >> key >> hex >> name;
    // '.' is refused because the gradient and glow helpers read it as "leave this pixel alone".
    if (key.size() != 1 || hex.size() != 6 || key[0] == '.')
      throw std::runtime_error(path + ":" + std::to_string(number) + ": bad colour line");
    unsigned value = std::stoul(hex, nullptr, 16);
    // Plain char may be signed, and a negative value would index outside the tables.
    auto index = static_cast<unsigned char>(key[0]);
    // The casts keep the low byte: FF8000 gives 255, 128 and 0.
    colours_[index] = {static_cast<unsigned char>(value >> 16),
                       static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
    defined_[index] = true;
    names_[index] = name;
  }
}

ALLEGRO_COLOR palette::colour(char c, float alpha) const {
  rgb v = (*this)[c];
  // Premultiplied, as Allegro's default blending expects.
  return al_map_rgba_f(v.r / 255.0f * alpha, v.g / 255.0f * alpha, v.b / 255.0f * alpha, alpha);
}

rgb palette::named_rgb(const std::string& name) const {
  // If two entries share a name, the lower character code wins.
  for (int i = 0; i < 256; ++i)
    if (defined_[i] && names_[i] == name) return colours_[i];
  throw std::runtime_error("no colour named " + name);
}

ALLEGRO_COLOR palette::named(const std::string& name, float alpha) const {
  rgb v = named_rgb(name);
  return al_map_rgba_f(v.r / 255.0f * alpha, v.g / 255.0f * alpha, v.b / 255.0f * alpha, alpha);
}

palette& shared_palette() {
  static palette instance;
  return instance;
}

}  // namespace assets
