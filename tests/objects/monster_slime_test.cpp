// The slime: its hop rhythm by floor, the wall's push and the 4-pixel case,
// and its flash sounds under a magic.
#include <vector>

#include "monster_fixture.h"
#include "objects/monster_rules.h"
#include "world/boxes_overlap.h"
#include "world/push_out.h"

TEST_F(monsters, slime_hops_one_column_in_four_at_any_distance) {
  struct hop_case {
    int f, hop_frames, rest_frames;
  } cases[] = {{1, 7, 21}, {3, 7, 21}, {4, 6, 18}, {7, 5, 15}, {10, 5, 15}};
  for (const hop_case& c : cases) {
    _floor = c.f;
    player.x = 440, player.y = 250;  // far across the view
    obj_enemy_slime& s = put(slimes[0], 20, 20);
    std::vector<bool> moved;
    for (int n = 0; n < c.hop_frames + c.rest_frames + 1; n++) {
      const float x = s.x, y = s.y;
      s.events();
      moved.push_back(s.x != x);
      if (s.x != x) {
        EXPECT_EQ(s.y, y + 2) << "both axes, 2 px";
      }
    }
    std::vector<bool> want(c.hop_frames, true);
    want.resize(c.hop_frames + c.rest_frames, false);
    want.push_back(true);  // the next hop
    EXPECT_EQ(moved, want) << "floor " << c.f;
    EXPECT_EQ(s.x, 20 + 2 * c.hop_frames + 2) << "floor " << c.f;
  }
}

TEST_F(monsters, slime_hop_stops_with_the_boxes_touching) {
  obj_enemy_slime& s = put(slimes[0], 160, 120);
  for (int n = 0; n < 200; n++) s.events();
  EXPECT_EQ(s.x, 184);
  EXPECT_EQ(player.x, 200) << "no push from a hop";
  EXPECT_LT(player.health, 100) << "the touch hurts";
}

TEST_F(monsters, slime_hopping_into_a_wall_is_pushed_out_unless_knocked_in_as_well) {
  // A wall tile left of the slime; the player beyond it, so the hop goes left.
  const float wall_x = 96, wall_y = 48;
  for (bool knocked : {false, true}) {
    player.x = 40, player.y = 48;
    player.sprite_direction = facing_left;
    obj_enemy_slime& s = put(slimes[0], 112, 48);
    if (knocked) {  // a boomerang, thrown leftwards earlier, comes back through it
      brang.off = false;
      brang.x = 114, brang.y = 50;
    }
    s.events();
    EXPECT_EQ(s.x, knocked ? 108 : 110);
    if (boxes_overlap(s.x, s.y, 16, 16, wall_x, wall_y, 16, 16))
      push_out(s.x, s.y, wall_x, wall_y);  // as the next map drawing does
    EXPECT_EQ(s.x, knocked ? 108 : 112) << (knocked ? "4 px inside stays" : "pushed back");
  }
}

TEST_F(monsters, magic_holds_the_slime_flash_at_its_first_step) {
  obj_enemy_slime& s = put(slimes[0], 300, 60);
  s.frame2 = 1, s.change_frame2 = -1000;
  magic.off = false;
  magic.x = 300, magic.y = 60;
  std::size_t mark = 0;
  std::vector<int> sounded;
  for (int n = 1; n <= 8; n++) {
    if (n == 5) magic.off = true;  // the overlap ends after four frames
    s.events();
    if (sounds_since(mark, "hit.wav")) sounded.push_back(n);
    if (n <= 4) {
      EXPECT_EQ(s.damaged_frame, 0);
    }
  }
  EXPECT_EQ(s.hp, 1000 - 4 * 16);
  EXPECT_EQ(sounded, (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

TEST_F(monsters, slime_boomerang_hit_sounds_only_from_the_next_frame) {
  obj_enemy_slime& s = put(slimes[0], 300, 60);
  s.frame2 = 1, s.change_frame2 = -1000;
  brang.off = false;
  brang.x = 302, brang.y = 62;
  std::size_t mark = 0;
  s.events();
  EXPECT_EQ(sounds_since(mark, "hit.wav"), 0);
  EXPECT_TRUE(brang.off);
  s.events();
  EXPECT_EQ(sounds_since(mark, "hit.wav"), 1);
}

TEST_F(monsters, slime_death_pays_its_floor) {
  for (auto [f, k, sc] : {std::tuple{3, 10, 10}, {4, 25, 40}, {7, 40, 80}}) {
    _floor = f;
    player.experience = 0, player.score = 0;
    put(slimes[0], 300, 60, -40).events();
    EXPECT_TRUE(slimes[0].destroyed);
    EXPECT_EQ(player.experience, k) << "floor " << f;
    EXPECT_EQ(player.score, static_cast<unsigned>(sc)) << "floor " << f;
  }
}
