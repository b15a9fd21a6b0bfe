#pragma once
// What each equipment index does in play, one row per index. An index without
// a row (only a hand-edited save game brings one) gets null from table_row
// below, and the caller then keeps its old values.

// Swords, by `wpn_id`: speed shortens the swing, attack adds to strength.
struct sword_row {
  int speed;
  int attack;
  int swing_cost;  // health a swing costs
};
inline constexpr sword_row sword_table[] = {
    {2, 2, 0},   // 0: item 1
    {2, 3, 0},   // 1: item 4
    {3, 2, 0},   // 2: item 6
    {1, 6, 0},   // 3: item 10
    {3, 5, 0},   // 4: item 15
    {2, 7, 0},   // 5: item 17
    {1, 11, 1},  // 6: item 18, the Blood Sword
    {2, 8, 0},   // 7: item 20
};

// Boomerangs, by `brang_id`: the flight's step is speed + 3.
struct brang_row {
  int attack;
  int speed;
};
inline constexpr brang_row brang_table[] = {
    {1, 1},  // 0: item 2
    {2, 2},  // 1: item 5
    {3, 2},  // 2: item 8
    {4, 3},  // 3: item 12
    {5, 3},  // 4: item 16
    {6, 4},  // 5: item 21
};

// Armors, by `armor_id`: defence, and what every 181st worn frame does to
// health (0: nothing, so the armor's timer does not count either).
struct armor_row {
  int defence;
  int health_effect;
};
inline constexpr armor_row armor_table[] = {
    {1, 0},   // 0: item 3
    {2, 0},   // 1: item 7
    {5, -1},  // 2: item 9, drains
    {3, 0},   // 3: item 11
    {1, +1},  // 4: item 13, heals past the containers
    {4, 0},   // 5: item 14
    {5, 0},   // 6: item 19
};

// The sword's tint on the sprite, by `wpn_id`, as float red, green, blue, alpha.
struct tint_row {
  float r, g, b, a;
};
inline constexpr tint_row sword_tint_table[] = {
    {1, 1, 1, 1},         // 0: its own colours
    {0.75f, 0.1f, 0, 1},  // 1
    {0, 0.75f, 0.5f, 1},  // 2
    {0.25f, 0, 1, 1},     // 3
    {0, 1, 0.5f, 1},      // 4
    {1, 0.2f, 0.1f, 1},   // 5
    {1, 0, 0, 1},         // 6: pure red
    {0, 1, 0, 1},         // 7
};

// The sword magic's kind, by `wpn_id`.
enum class magic_kind : unsigned char { spiral, fireballs, tornado, pyramid_storm };
inline constexpr magic_kind magic_kind_table[] = {
    magic_kind::spiral,         // 0: item 1
    magic_kind::fireballs,      // 1: item 4
    magic_kind::tornado,        // 2: item 6
    magic_kind::pyramid_storm,  // 3: item 10
    magic_kind::tornado,        // 4: item 15
    magic_kind::fireballs,      // 5: item 17
    magic_kind::spiral,         // 6: item 18
    magic_kind::pyramid_storm,  // 7: item 20
};

// The row of `table` for index i, or null when i has none.
template <typename T, int N>
constexpr const T* table_row(const T (&table)[N], int i) {
  return i >= 0 && i < N ? &table[i] : nullptr;
}
