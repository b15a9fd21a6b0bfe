#pragma once
// The rule the three monster drops share, parameterised by what a pick-up
// restores and by the drop's picture.

struct drop_kind {
  int health_steps;  // +1 health this many times, each only below the maximum
  int mana_steps;    // +1 mana this many times, each only below the maximum
  int picture_x;     // 8 x 8 cell of live_and_mana at (picture_x, 0)
};

constexpr drop_kind heart_drop{4, 0, 48};
constexpr drop_kind small_heart_drop{2, 0, 0};   // the status panel's full heart
constexpr drop_kind mana_potion_drop{0, 1, 16};  // the status panel's full mana

void drop_draw(float x, float y, int off, const drop_kind& kind);
void drop_events(float x, float y, int& off, int& timer, const drop_kind& kind);
