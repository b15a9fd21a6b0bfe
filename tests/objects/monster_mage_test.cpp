// The mage: its body's block, the shooting rhythm and range, and the
// fireball's hurt, homing and clearing.
#include "monster_fixture.h"

namespace {
// A fireball at 0 on either axis reads as none, so the tests below place theirs at non-zero
// coordinates on both.
bool fireball_out(const obj_enemy_mage& m) { return m.fbx != 0 && m.fby != 0; }
}  // namespace

// The counter fires once per 121 counted frames and frame2 steps through the round: 1 at 121, 2 at
// 242, 3 at 363, back to 0 at 484 as the rest, then 1 again at 605.
TEST_F(monsters, mage_shoots_on_the_121st_counted_frame_and_rests_every_fourth) {
  obj_enemy_mage& m = put(mages[0], 100, 120);  // 100 px from the player
  player.damage_taken = true;
  for (int n = 1; n <= 120; n++) m.events();
  EXPECT_FALSE(fireball_out(m));
  m.events();
  EXPECT_TRUE(fireball_out(m)) << "frame 121";
  EXPECT_EQ(m.fbx, 100);
  EXPECT_EQ(m.frame2, 1);
  std::vector<int> shots;
  // Five periods end at 605. A change of frame2 is what gets recorded, so the rest at 484 is
  // listed among the shots although no fireball leaves then.
  for (int n = 122; n <= 4 * 121 + 121; n++) {
    const int before = m.frame2;
    m.events();
    if (m.frame2 != before) shots.push_back(n);
    if (n == 241) m.fbx = 150, m.fby = 120;  // a fireball still out when the next shot falls due
    if (n == 242) {
      EXPECT_EQ(m.fbx, 100) << "put back at the mage";
    }
  }
  EXPECT_EQ(shots, (std::vector<int>{242, 363, 484, 605}));
  EXPECT_EQ(m.frame2, 1) << "a rest at 484, the next round at 605";
}

TEST_F(monsters, mage_counts_only_frames_within_one_hundred_fifty_pixels) {
  struct range_case {
    // The range is a straight-line distance and the limit itself is outside: 90 and 120 give
    // exactly 150 and are not counted, while 90 and 119 give about 149.2 and are.
    float dx, dy;
    int counted;
  } cases[] = {{150, 0, 0}, {149, 0, 1}, {90, 120, 0}, {90, 119, 1}, {-149.5f, 0, 1}};
  for (const range_case& c : cases) {
    obj_enemy_mage& m = put(mages[0], 200 + c.dx, 120 + c.dy);
    m.events();
    EXPECT_EQ(m.change_frame2, c.counted) << c.dx << ", " << c.dy;
  }
}

// The fireball ignores the latch that holds off a touch: on floor 6 the base is 15, less armour 3,
// so 12 are lost although damage_taken is already set. The hit uses up the fireball and leaves the
// running timer alone.
TEST_F(monsters, fireball_hurts_through_the_latch) {
  _floor = 6;
  player.armor_def = 3;
  player.damage_taken = true;
  player.damage_timer = 30;
  obj_enemy_mage& m = put(mages[0], 100, 120);
  m.fbx = 196, m.fby = 120;
  m.events();
  EXPECT_EQ(player.health, 100 - (15 - 3));
  EXPECT_TRUE(player.damage_taken);
  EXPECT_EQ(player.damage_timer, 30);
  EXPECT_FALSE(fireball_out(m));
}

TEST_F(monsters, fireball_base_by_floor_and_a_defence_above_it) {
  struct base_case {
    int f, defence, loss;
  } cases[] = {{4, 0, 8}, {5, 0, 8}, {6, 0, 15}, {9, 0, 20}, {9, 20, 1}, {9, 25, 1}};
  // The latch is not cleared between cases. That does not matter here, because the fireball hurts
  // with it set.
  for (const base_case& c : cases) {
    _floor = c.f;
    player.health = 100, player.endurance = c.defence;
    obj_enemy_mage& m = put(mages[0], 100, 120);
    m.fbx = 190, m.fby = 125;
    m.events();
    EXPECT_EQ(player.health, 100 - c.loss) << "floor " << c.f << " defence " << c.defence;
  }
}

TEST_F(monsters, fireball_homes_one_pixel_per_axis) {
  obj_enemy_mage& m = put(mages[0], 100, 120);
  // The player stands at (200, 120), so x grows by one and y shrinks by one in the same frame.
  m.fbx = 150, m.fby = 160;
  m.events();
  EXPECT_EQ(m.fbx, 151);
  EXPECT_EQ(m.fby, 159);
}

TEST_F(monsters, mage_body_pushes_the_player_alone_and_never_hurts) {
  struct push_case {
    // Only an overlap of exactly 2 px pushes, and it moves the player 2 px away: 134 becomes 136,
    // while 135, 1 px deep, stays.
    float px, py, after_x, after_y;
  } cases[] = {{100, 134, 100, 136}, {100, 106, 100, 104}, {114, 120, 116, 120},
               {86, 120, 84, 120},   {115, 120, 115, 120}, {100, 135, 100, 135}};
  for (bool attacking : {false, true}) {
    for (const push_case& c : cases) {
      player.x = c.px, player.y = c.py, player.attack = attacking, player.brang_attack = false;
      obj_enemy_mage& m = put(mages[0], 100, 120);
      m.events();
      EXPECT_EQ(player.x, c.after_x) << c.px << ", " << c.py;
      EXPECT_EQ(player.y, c.after_y) << c.px << ", " << c.py;
      EXPECT_EQ(m.x, 100);
      EXPECT_EQ(m.y, 120);
      EXPECT_EQ(player.health, 100);
    }
  }
}

TEST_F(monsters, mage_out_of_view_loses_its_fireball_and_keeps_its_counters) {
  obj_enemy_mage& m = put(mages[0], 600, 120);
  // The fireball itself is still inside the view here. It goes because its mage is outside.
  m.fbx = 400, m.fby = 120;
  m.change_frame2 = 77, m.frame2 = 2;
  m.events();
  EXPECT_FALSE(fireball_out(m));
  EXPECT_EQ(m.change_frame2, 77);
  EXPECT_EQ(m.frame2, 2);
}

TEST_F(monsters, fireball_leaving_the_view_vanishes) {
  obj_enemy_mage& m = put(mages[0], 100, 120);
  // One homing step towards the player would bring 303 back to 302, so the fireball has to be
  // judged where it lies before it moves.
  m.fbx = 100, m.fby = 303;
  m.events();
  EXPECT_FALSE(fireball_out(m));
}

TEST_F(monsters, boomerang_stops_at_the_body_before_the_fireball) {
  obj_enemy_mage& m = put(mages[0], 100, 120, 200);
  m.fbx = 104, m.fby = 122;
  brang.off = false;
  // The boomerang overlaps both body and fireball. The body is tested first and ends the flight,
  // so nothing is left to clear the fireball; the damage is 4 * (1 + 2) = 12.
  brang.x = 102, brang.y = 122;
  m.events();
  EXPECT_EQ(m.hp, 200 - 12);
  EXPECT_EQ(m.x, 100) << "no knock-back";
  EXPECT_TRUE(fireball_out(m)) << "the flight ended on the body";

  m.fbx = 150, m.fby = 122;
  brang.off = false;
  brang.x = 150, brang.y = 122;
  m.events();
  EXPECT_FALSE(fireball_out(m));
  EXPECT_TRUE(brang.off);
  EXPECT_EQ(brang.timer, 0);
  EXPECT_EQ(m.hp, 188);
}

TEST_F(monsters, magic_and_sword_clear_the_fireball) {
  obj_enemy_mage& m = put(mages[0], 100, 120, 200);
  m.fbx = 100, m.fby = 122;
  magic.off = false;
  magic.x = 100, magic.y = 124;  // over body and fireball
  m.events();
  EXPECT_FALSE(fireball_out(m));
  // Magic takes 8 times the intelligence of 2, and one frame is enough for it to hit the body and
  // clear the fireball.
  EXPECT_EQ(m.hp, 200 - 16);
  EXPECT_FALSE(magic.off) << "the magic flies on";
  magic.off = true;

  m.fbx = 200, m.fby = 138;  // in the strip below the player
  player.sprite_direction = facing_down;
  swing();
  m.events();
  EXPECT_FALSE(fireball_out(m));
}

TEST_F(monsters, mage_killed_by_the_sword_dies_in_its_next_frame) {
  // The sword deals swd_atk 3 plus strength 2, exactly the 5 hit points given. Reaching 0 does not
  // destroy the mage at once; the death and its reward come when the next frame finds no hit
  // points left.
  obj_enemy_mage& m = put(mages[0], 200, 138, 5);
  player.sprite_direction = facing_down;
  swing();
  m.events();
  EXPECT_EQ(m.hp, 0);
  EXPECT_EQ(m.y, 138) << "never knocked back";
  EXPECT_FALSE(m.destroyed);
  player.attack = false;
  m.events();
  EXPECT_TRUE(m.destroyed);
  EXPECT_EQ(player.experience, 20);
  EXPECT_EQ(player.score, 30u);
}
