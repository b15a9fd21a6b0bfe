// Bombs: the trigger, the explosion's timeline, the chain by index order,
// the reach of the blast and its damage.
#include <map>

#include "prop_fixture.h"
#include "shell/assets.h"
#include "shell/shell_globals.h"

namespace {
void place_bomb(int i, float tx, float ty) {
  bombs[i] = exploder{};
  bombs[i].x = tx;
  bombs[i].y = ty;
}
}  // namespace

TEST_F(props, bomb_set_off_by_a_weapon_blasts_eight_frames_after_the_hit) {
  place_bomb(0, 10, 10);
  bricks[0] = item_brick{};
  bricks[0].x = 11, bricks[0].y = 10;  // a neighbour shows when the blast starts
  brang.off = false;
  brang.x = 16 * 10 + 4, brang.y = 16 * 10 + 4;
  brang.timer = 12;
  step_props();  // the frame of the hit
  EXPECT_TRUE(bombs[0].destroyed);
  EXPECT_TRUE(brang.off) << "the flight ends at the bomb";
  EXPECT_EQ(brang.timer, 0);
  brang.x = brang.y = -1000;

  std::size_t mark = 0;
  std::vector<int> explode_frames;
  for (int call = 1; call <= 20; call++) {
    step_props();
    if (sounds_since(mark, "explode.wav")) explode_frames.push_back(call);
    EXPECT_EQ(bricks[0].destroyed, call >= 8) << "call " << call;
  }
  EXPECT_EQ(explode_frames, (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(bombs[0].frame, 5) << "spent after 20 calls";
}

TEST_F(props, resting_boomerang_and_passing_magic_set_bombs_off) {
  place_bomb(0, 10, 10);
  place_bomb(1, 20, 10);
  brang.off = true;  // at rest where its flight ended
  brang.x = 16 * 10 + 15, brang.y = 16 * 10;
  magic.off = false;
  magic.x = 16 * 20 - 15, magic.y = 16 * 10;
  step_props();
  EXPECT_TRUE(bombs[0].destroyed);
  EXPECT_TRUE(bombs[1].destroyed);
  EXPECT_FALSE(magic.off) << "the magic flies on";
}

TEST_F(props, boomerang_box_is_twelve_pixels) {
  place_bomb(0, 10, 10);
  brang.x = 16 * 10 - 12, brang.y = 16 * 10;  // its right edge meets the bomb's left
  step_props();
  EXPECT_FALSE(bombs[0].destroyed);
  brang.x += 1;
  step_props();
  EXPECT_TRUE(bombs[0].destroyed);
}

// Bomb 1 in the middle of a row; its blast reaches bomb 2 (higher index)
// within the same frame and bomb 0 (lower index) only in the next.
TEST_F(props, chain_along_a_row_follows_index_order) {
  place_bomb(0, 10, 10);
  place_bomb(1, 11, 10);
  place_bomb(2, 12, 10);
  magic.x = 16 * 11, magic.y = 16 * 10;
  step_props();
  magic.x = magic.y = -1000;
  std::map<int, int> blast_at;  // bomb -> frame whose events first reached step 2
  for (int f = 1; f <= 40; f++) {
    step_props();
    for (int i = 0; i < 3; i++)
      if (bombs[i].frame >= 2 && !blast_at.count(i)) blast_at[i] = f;
  }
  EXPECT_EQ(blast_at[1], 8);
  EXPECT_EQ(blast_at[2], 8 + 7) << "higher index: first triggered call in the same frame";
  EXPECT_EQ(blast_at[0], 8 + 8) << "lower index: first triggered call in the next frame";
  for (int i = 0; i < 3; i++) EXPECT_EQ(bombs[i].frame, 5) << "each bomb explodes once";
}

TEST_F(props, blast_reaches_the_eight_neighbours_only) {
  place_bomb(0, 10, 10);
  place_bomb(1, 9, 9);    // diagonal
  place_bomb(2, 12, 10);  // two tiles away (and not next to bomb 1)
  place_bomb(3, 10, 12);  // two tiles away below
  bricks[0] = item_brick{};
  bricks[0].x = 11, bricks[0].y = 11;  // diagonal brick
  bricks[1] = item_brick{};
  bricks[1].x = 8, bricks[1].y = 11;  // two columns away from both bombs
  magic.x = 160, magic.y = 160;
  step_props();
  magic.x = magic.y = -1000;
  for (int f = 0; f < 40; f++) step_props();
  EXPECT_TRUE(bombs[1].destroyed);
  EXPECT_TRUE(bricks[0].destroyed);
  EXPECT_FALSE(bombs[2].destroyed);
  EXPECT_FALSE(bombs[3].destroyed);
  EXPECT_FALSE(bricks[1].destroyed);
}

TEST_F(props, player_in_the_blast_box_loses_two_only_while_the_latch_is_clear) {
  // Blast box of the bomb at tile (10, 10): pixels 152..184 on both axes.
  struct spot {
    float x, y;
    bool inside;
  } spots[] = {
      {178, 160, true},   // beside the bomb, reaching 6 px into the box
      {183, 183, true},   // the box's lower right corner, 1 px deep
      {184, 160, false},  // left edge on the box's right edge
      {160, 136, false},  // bottom edge on the box's top edge
  };
  for (const spot& s : spots) {
    SetUp();
    place_bomb(0, 10, 10);
    magic.x = 160, magic.y = 160;
    step_props();
    magic.x = magic.y = -1000;
    player.x = s.x, player.y = s.y;
    step_props();  // the first triggered call already hurts
    EXPECT_EQ(player.health, s.inside ? 8 : 10) << s.x << "," << s.y;
    EXPECT_EQ(player.damage_taken, s.inside);
    for (int f = 0; f < 8; f++) step_props();
    EXPECT_EQ(player.health, s.inside ? 8 : 10) << "the latch holds it off";
    player.damage_taken = false;  // cleared, as after 61 frames
    step_props();
    EXPECT_EQ(player.health, s.inside ? 6 : 10);
  }
}

TEST_F(props, blast_never_kills_a_monster_that_passes_zero) {
  place_bomb(0, 10, 10);
  slimes[0].x = 176, slimes[0].y = 160;
  slimes[0].destroyed = false;
  slimes[0].hp = 7;
  magic.x = 160, magic.y = 160;
  step_props();
  magic.x = magic.y = -1000;
  for (int f = 0; f < 7; f++) step_props();
  EXPECT_EQ(slimes[0].hp, 7);
  step_props();
  EXPECT_EQ(slimes[0].hp, 2);
  step_props();
  EXPECT_EQ(slimes[0].hp, -3);
  EXPECT_FALSE(slimes[0].destroyed) << "its own death rule takes it";
  EXPECT_EQ(player.experience, 0);
}

// Hit points that reach exactly 0 in the blast: a kill worth K / level, K
// the floor-1 value on every floor, although the monsters' own kill rewards
// grow on the upper floors.
TEST_F(props, bomb_kill_gives_experience_by_kind_divided_by_level) {
  struct kill {
    const char* kind;
    int level;
    int floor;
    int experience;
  } kills[] = {
      {"slime", 1, 1, 10}, {"bat", 1, 1, 15},  {"mage", 1, 1, 20},
      {"slime", 3, 1, 3},  {"mage", 7, 1, 2},  {"slime", 11, 1, 0},  // 10 / 11 = 0
      {"slime", 1, 7, 10}, {"bat", 1, 10, 15}, {"mage", 1, 9, 20},
  };
  for (const kill& k : kills) {
    SetUp();
    player.level = k.level;
    _floor = k.floor;
    place_bomb(0, 10, 10);
    const std::string kind = k.kind;
    int* hp = nullptr;
    bool* dead = nullptr;
    auto put = [&](auto& m) {
      m.x = 150, m.y = 150, m.destroyed = false, m.hp = 10;  // 6 px into the box
      hp = &m.hp, dead = &m.destroyed;
    };
    if (kind == "slime") put(slimes[3]);
    if (kind == "bat") put(bats[3]);
    if (kind == "mage") put(mages[3]);
    magic.x = 160, magic.y = 160;
    step_props();
    magic.x = magic.y = -1000;
    for (int f = 0; f < 9; f++) step_props();  // two blast frames: 10 -> 5 -> 0
    EXPECT_EQ(*hp, 0) << kind;
    EXPECT_TRUE(*dead) << kind;
    EXPECT_EQ(player.experience, k.experience)
        << kind << " at level " << k.level << " on floor " << k.floor;
    EXPECT_EQ(player.score, 0u) << "no score for a bomb kill";
    for (int f = 0; f < 12; f++) step_props();
    EXPECT_EQ(*hp, 0) << "a dead monster is out of the blast";
  }
}

TEST_F(props, frozen_out_of_view) {
  place_bomb(0, 10, 10);
  magic.x = 160, magic.y = 160;
  step_props();
  magic.x = magic.y = -1000;
  camera.x = 160 + 33;  // 16 x + 32 < camera.x
  for (int f = 0; f < 30; f++) step_props();
  EXPECT_EQ(bombs[0].frame, 0);
  EXPECT_EQ(bombs[0].change_frame, 0);
  camera.x = 0;
  for (int f = 0; f < 8; f++) step_props();
  EXPECT_EQ(bombs[0].frame, 2) << "goes on when seen again";
}

TEST_F(props, a_throw_next_to_a_bomb_sets_it_off_unlike_a_brick) {
  // Player one tile left of the bomb and of the brick, facing right.
  place_bomb(0, 10, 10);
  bricks[0] = item_brick{};
  bricks[0].x = 10, bricks[0].y = 12;
  player.sprite_direction = 2;  // right
  player.attack = true;
  player.brang_attack = true;  // a throw or cast runs
  player.x = 144, player.y = 160;
  step_props();
  EXPECT_TRUE(bombs[0].destroyed);
  player.x = 144, player.y = 192;
  step_props();
  EXPECT_FALSE(bricks[0].destroyed);
}
