// Bricks: what breaks them and the breaking's timeline. Traps: the rhythm,
// the damage under the latch and the harmless rim.
#include "prop_fixture.h"

namespace {
void place_brick(int i, float tx, float ty) {
  bricks[i] = item_brick{};
  bricks[i].x = tx;
  bricks[i].y = ty;
}
}  // namespace

TEST_F(props, brick_breaks_by_a_swing_but_not_by_a_throw_or_cast) {
  // The player one tile left of the brick, facing it.
  struct attack {
    bool attack, brang_attack, breaks;
  } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
  for (const attack& a : cases) {
    SetUp();
    place_brick(0, 10, 10);
    player.x = 144, player.y = 160;
    player.sprite_direction = 2;  // right
    player.attack = a.attack;
    player.brang_attack = a.brang_attack;
    step_props();
    EXPECT_EQ(bricks[0].destroyed, a.breaks) << a.attack << a.brang_attack;
  }
}

TEST_F(props, boomerang_breaks_every_brick_it_touches_and_ends_its_flight) {
  place_brick(0, 10, 10);
  place_brick(1, 11, 10);
  place_brick(2, 10, 11);
  place_brick(3, 11, 11);
  place_brick(4, 12, 10);
  brang.off = false;
  brang.x = 170, brang.y = 170;  // over the corner of four bricks
  step_props();
  for (int i = 0; i < 4; i++) EXPECT_TRUE(bricks[i].destroyed) << i;
  EXPECT_FALSE(bricks[4].destroyed);
  EXPECT_TRUE(brang.off);
}

TEST_F(props, breaking_plays_break_wav_on_three_frames_and_ends_at_step_six) {
  place_brick(0, 10, 10);
  magic.x = 160, magic.y = 160;
  step_props();  // the frame of the break
  magic.x = magic.y = -1000;
  EXPECT_TRUE(bricks[0].destroyed);
  std::size_t mark = 0;
  std::vector<int> break_frames;
  int runs = 0;
  for (int call = 1; call <= 25; call++) {
    if (bricks[0].frame <= 5) runs++;
    step_props();
    if (sounds_since(mark, "break.wav")) break_frames.push_back(call);
  }
  EXPECT_EQ(break_frames, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(bricks[0].frame, 6);
  EXPECT_EQ(runs, 18) << "gone after 18 calls";
}

TEST_F(props, brick_broken_out_of_view_stays_at_step_zero) {
  place_brick(0, 10, 10);
  bricks[0].destroyed = true;  // broken by a blast just outside the view
  camera.y = 160 + 33;
  for (int f = 0; f < 10; f++) step_props();
  EXPECT_EQ(bricks[0].frame, 0);
  EXPECT_TRUE(harness::seen.sounds.empty());
}

namespace {
// The player's side of the damage latch: it counts the frames while set, the
// frame that set it included, and clears it on the 61st.
void count_latch() {
  if (!player.damage_taken) return;
  if (++player.damage_timer > 60) {
    player.damage_taken = false;
    player.damage_timer = 0;
  }
}
}  // namespace

TEST_F(props, trap_hurts_twice_per_raised_phase_on_a_player_who_stays) {
  traps[0] = item_traps{};
  traps[0].x = 10, traps[0].y = 10;
  player.x = 160, player.y = 160;
  player.health = player.maxhealth = 100;
  std::vector<int> hurt_frames;
  for (int f = 1; f <= 362; f++) {
    int before = player.health;
    traps[0].events();
    traps[0].draw();
    count_latch();
    if (player.health != before) hurt_frames.push_back(f);
    if (f == 120) {
      EXPECT_EQ(traps[0].frame, 0);
    }
    if (f == 121) {
      EXPECT_EQ(traps[0].frame, 1) << "first drawn raised on frame 121";
    }
  }
  // The frame after it shows raised, and again 61 frames later; the latch is
  // still set when it drops at 242, and it rises again only at 363.
  EXPECT_EQ(hurt_frames, (std::vector<int>{122, 183}));
  EXPECT_EQ(player.health, 98);
}

TEST_F(props, trap_never_hurts_through_its_two_pixel_rim) {
  // Trap at tile (10, 10): pixels 160..176, the plate 162..174.
  struct spot {
    float x, y;
    bool hurts;
  } spots[] = {
      {146, 160, false}, {174, 160, false}, {160, 146, false}, {160, 174, false},
      {147, 160, true},  {173, 160, true},  {160, 147, true},  {160, 173, true},
  };
  for (const spot& s : spots) {
    SetUp();
    traps[0] = item_traps{};
    traps[0].x = 10, traps[0].y = 10;
    traps[0].frame = 1;
    player.x = s.x, player.y = s.y;
    traps[0].events();
    EXPECT_EQ(player.health, s.hurts ? 9 : 10) << s.x << "," << s.y;
  }
}

TEST_F(props, trap_keeps_its_rhythm_out_of_view_and_carries_its_count) {
  traps[0] = item_traps{};
  traps[0].x = 10, traps[0].y = 10;
  camera.x = 4000;
  for (int f = 0; f < 121 + 50; f++) traps[0].events();
  EXPECT_EQ(traps[0].frame, 1);
  EXPECT_EQ(traps[0].change_frame, 50);
}
