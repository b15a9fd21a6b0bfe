// The rules every monster shares: the damage rule, the touch with its exact
// pushes, the sword's strip, the flash, the drops, the reward, the view freeze
// and the placement tiers.
#include "objects/monster_rules.h"

#include <climits>

#include "monster_fixture.h"
#include "platform/rng.h"

// The loss is the base less armor_def and endurance added together, raised to 1 when that sum
// reaches or passes the base. For 2 + 1 against 6 it is 3; for 10 + 10 against 20 the difference
// is 0, so 1 is taken.
TEST_F(monsters, hurt_player_costs_base_minus_defence_and_at_least_one) {
  struct hurt_case {
    int armor, endurance, base;
    // With heed_latch true, a damage_taken already set blocks the loss; with false the hit lands
    // regardless.
    bool latch_set, heed_latch;
    int loss;
  } cases[] = {
      {0, 0, 6, false, true, 6},  // no defence
      {2, 1, 6, false, true, 3},  // below the base
      {3, 2, 6, false, true, 1},  // one below the base
      {4, 2, 6, false, true, 1},  // at the base
      {9, 9, 6, false, true, 1},  // above the base
      {0, 0, 6, true, true, 0},   // the latch holds it off
      {1, 0, 8, true, false, 7},  // the fireball's form hurts through the latch
      {10, 10, 20, true, false, 1},
  };
  for (const hurt_case& c : cases) {
    player.health = 50;
    player.armor_def = c.armor;
    player.endurance = c.endurance;
    player.damage_taken = c.latch_set;
    // Any value but zero will do: a reset or a step of the timer inside hurt_player would then
    // show.
    player.damage_timer = 17;
    hurt_player(c.base, c.heed_latch);
    EXPECT_EQ(player.health, 50 - c.loss)
        << "defence " << c.armor + c.endurance << " base " << c.base;
    // The latch ends up set in every row, so a hit that ignores it still leaves it set for the
    // next one that heeds it.
    EXPECT_TRUE(player.damage_taken);
    EXPECT_EQ(player.damage_timer, 17) << "the latch's timer is the player's";
  }
}

// Both sides move 2 px apart when the overlap is exactly 2. With the bat at 214 and the player's
// right edge at 216, the player goes to 198 and the bat to 216, which leaves a 2 px gap, and that
// is already outside the contact box. Overlaps of 1 or 3 px hurt without moving anyone.
TEST_F(monsters, touch_pushes_only_an_edge_exactly_two_pixels_inside) {
  // The bat's corner relative to the player's, the pushes expected of both.
  struct touch_case {
    const char* what;
    float bx, by;  // bat relative to the player
    float pdx, pdy, bdx, bdy;
    bool hurts;
  } cases[] = {
      {"2 px into its bottom", 0, -14, 0, 2, 0, -2, true},
      {"2 px into its top", 0, 14, 0, -2, 0, 2, true},
      {"2 px into its right side", -14, 0, 2, 0, -2, 0, true},
      {"2 px into its left side", 14, 0, -2, 0, 2, 0, true},
      {"1 px into its left side", 15, 0, 0, 0, 0, 0, true},
      {"3 px into its left side", 13, 0, 0, 0, 0, 0, true},
      {"edges meeting", 16, 0, 0, 0, 0, 0, true},
      {"1 px gap", 17, 0, 0, 0, 0, 0, true},  // inside the 2-px contact box
      {"2 px gap", 18, 0, 0, 0, 0, 0, false},
  };
  for (const touch_case& c : cases) {
    // The latch stops the loss of health but not the pushes, so the positions expected below are
    // the same for both values.
    for (bool latch : {false, true}) {
      player.x = 200, player.y = 120, player.health = 50, player.damage_taken = latch;
      obj_enemy_bat& b = put(bats[0], 200 + c.bx, 120 + c.by);
      // The braces bind the bat's own fields, so the contact writes its push, damage and flash
      // straight into b. The last argument, 6, is the base damage expected below.
      monster_contact({b.x, b.y, b.hp, b.damaged_frame, b.destroyed}, 16, 4, 6);
      EXPECT_EQ(player.x, 200 + c.pdx) << c.what;
      EXPECT_EQ(player.y, 120 + c.pdy) << c.what;
      EXPECT_EQ(b.x, 200 + c.bx + c.bdx) << c.what;
      EXPECT_EQ(b.y, 120 + c.by + c.bdy) << c.what;
      EXPECT_EQ(player.health, 50 - (c.hurts && !latch ? 6 : 0)) << c.what << " latch " << latch;
    }
  }
}

// The bat stands at the 2 px overlap that would push and hurt a player at rest, so unchanged
// positions and health really come from the attack flags.
TEST_F(monsters, touch_during_a_throw_does_nothing_and_during_a_swing_hurts_the_monster) {
  obj_enemy_bat& b = put(bats[0], 214, 120, 100);
  throw_running();
  monster_contact({b.x, b.y, b.hp, b.damaged_frame, b.destroyed}, 16, 4, 6);
  EXPECT_EQ(player.health, 100);
  EXPECT_EQ(b.hp, 100);
  EXPECT_EQ(b.x, 214);
  swing();
  monster_contact({b.x, b.y, b.hp, b.damaged_frame, b.destroyed}, 16, 4, 6);
  EXPECT_EQ(player.health, 100) << "a swinging player is not hurt";
  // 100 less swd_atk 3 and strength 2, the values set by quiet().
  EXPECT_EQ(b.hp, 95);
  // put() left the flash idle at 5, so 0 means that the hit started it.
  EXPECT_EQ(b.damaged_frame, 0);
  EXPECT_EQ(b.x, 214) << "nor pushed";
}

// For a 16-px box the strip takes offsets 15 to 31 px out in the facing direction and up to 11 px
// to either side. Offsets 14 and 32 miss, as does 12 sideways.
TEST_F(monsters, sword_strip_lies_on_the_side_the_player_faces) {
  // Player at (200, 120); the 16-px box's corner relative to it.
  struct strip_case {
    int facing;
    float dx, dy;
    bool hit;
  } cases[] = {
      {facing_up, 0, -16, true},      {facing_up, 0, -15, true},     {facing_up, 0, -14, false},
      {facing_up, 0, -31, true},      {facing_up, 0, -32, false},    {facing_up, 11, -16, true},
      {facing_up, 12, -16, false},    {facing_up, -11, -16, true},   {facing_up, -12, -16, false},
      {facing_down, 0, 15, true},     {facing_down, 0, 14, false},   {facing_down, 0, 31, true},
      {facing_down, 0, 32, false},    {facing_down, 11, 16, true},   {facing_down, -12, 16, false},
      {facing_left, -15, 0, true},    {facing_left, -14, 0, false},  {facing_left, -31, 0, true},
      {facing_left, -32, 0, false},   {facing_left, -16, 11, true},  {facing_left, -16, 12, false},
      {facing_left, -16, -12, false}, {facing_right, 15, 0, true},   {facing_right, 14, 0, false},
      {facing_right, 31, 0, true},    {facing_right, 32, 0, false},  {facing_right, 16, -11, true},
      {facing_right, 16, -12, false}, {facing_right, -15, 0, false},  // behind the player
  };
  for (const strip_case& c : cases) {
    player.sprite_direction = c.facing;
    // No swing() comes first: the function answers for position and facing alone, and asking
    // whether the player is attacking is left to its caller.
    EXPECT_EQ(sword_hit_test(200 + c.dx, 120 + c.dy, 16), c.hit)
        << "facing " << c.facing << " at " << c.dx << ", " << c.dy;
  }
  // The 48-px eye: 46 and 44 in place of 14 and 12.
  player.sprite_direction = facing_up;
  // The near limits grow with the box as size less 2 and size less 4: 16 gives 14 and 12, 48 gives
  // 46 and 44. So 43 px to the left still hits and 44 does not.
  EXPECT_TRUE(sword_hit_test(200 - 43, 120 - 48, 48));
  EXPECT_FALSE(sword_hit_test(200 - 44, 120 - 48, 48));
  EXPECT_FALSE(sword_hit_test(200, 120 - 46, 48));
}

// Contact and sword are separate checks in one events() call, and neither cancels the other. The
// contact hit of a swing does not push, so the single 2 px step from 216 to 218 is the sword's.
TEST_F(monsters, swinging_player_touching_and_facing_a_bat_hits_it_twice) {
  player.sprite_direction = facing_right;
  swing();
  obj_enemy_bat& b = put(bats[0], 216, 120, 120);  // touching, in the strip
  b.events();
  EXPECT_EQ(b.hp, 110) << "contact and sword, 5 each";
  EXPECT_EQ(b.x, 218) << "knocked back once";
  EXPECT_EQ(player.health, 100);
}

// With 5 damage, hp 5 falls to 0 and the slime stays at 218, while hp 6 keeps 1 point and is moved
// to 220. At 218 the gap to the player is 2 px, outside the contact box, so just the sword hits.
TEST_F(monsters, killing_blow_does_not_knock_back) {
  player.sprite_direction = facing_right;
  swing();
  for (int hp : {5, 6}) {
    obj_enemy_slime& b = put(slimes[0], 218, 120, hp);  // in the strip, not touching
    b.frame2 = 1, b.change_frame2 = -1000;              // resting: no hop
    b.events();
    EXPECT_EQ(b.hp, hp - 5);
    EXPECT_EQ(b.x, hp - 5 > 0 ? 220 : 218) << "hp " << hp;
    // The death check comes before the weapons within events(), so a monster brought to 0 lives
    // until its next call. The slime that began with 6 passes that second check with 1 point left.
    EXPECT_FALSE(b.destroyed) << "it dies in its next frame";
    b.events();
    EXPECT_EQ(b.destroyed, hp - 5 < 1);
  }
}

// The first monster hit switches the boomerang off, and those run later in the frame find nothing
// to collide with. The order of the events() calls therefore decides who takes the damage when
// monsters overlap.
TEST_F(monsters, boomerang_hits_only_the_first_monster_in_run_order) {
  obj_enemy_slime& s = put(slimes[0], 100, 60, 500);
  s.frame2 = 1;  // resting between hops
  obj_enemy_bat& b = put(bats[0], 100, 60, 500);
  obj_enemy_mage& m = put(mages[0], 100, 60, 500);
  brang.off = false;
  // The timer starts at 9 so that the reset to 0 on a hit can be seen.
  brang.x = 104, brang.y = 64, brang.timer = 9;
  player.sprite_direction = facing_up;
  std::size_t mark = 0;
  s.events();
  b.events();
  m.events();
  EXPECT_EQ(s.hp, 500 - 4 * (1 + 2));
  // The push follows sprite_direction, not the side the boomerang came from: facing up takes y
  // from 60 to 58.
  EXPECT_EQ(s.y, 58) << "knocked back the way the player faces";
  EXPECT_EQ(b.hp, 500);
  EXPECT_EQ(m.hp, 500);
  EXPECT_TRUE(brang.off);
  EXPECT_EQ(brang.timer, 0);
  EXPECT_EQ(sounds_since(mark, "hit.wav"), 0) << "only the bat sounds its boomerang hit";

  brang.off = false;
  b.events();
  EXPECT_EQ(b.hp, 488);
  EXPECT_EQ(sounds_since(mark, "hit.wav"), 1);
}

// The generator is reseeded from the position, so the same spot gives the same roll each time.
// Rolls 1, 2 to 3 and 5 to 6 lay heart, heartw and manapotion; 4 and 7 to 10 lay nothing.
TEST_F(monsters, drop_roll_lays_by_range_and_never_replaces_a_lying_pickup) {
  // The roll for each position sum, taken from the generator as the rule says.
  int rolled[10] = {};
  for (int sum = 0; sum < 300; sum++) {
    // All three must be put away before each roll, since a pickup still lying would block its own
    // drop.
    heart.off = heartw.off = manapotion.off = 1;
    rng_seed(12345);  // the state before does not matter: the roll reseeds
    // The fractions add up to more than 1 on purpose. For sum 7, adding first would give 8.25 and
    // seed 8, while truncating each part gives 7 + 0 and seeds 7.
    drop_roll(static_cast<float>(sum) + 0.75f, 0.5f);  // both truncated first
    rng_seed(static_cast<unsigned>(sum));
    const int r = rng_next() % 10 + 1;
    rolled[r - 1]++;
    EXPECT_EQ(heart.off, r == 1 ? 0 : 1) << "r " << r;
    EXPECT_EQ(heartw.off, r == 2 || r == 3 ? 0 : 1) << "r " << r;
    EXPECT_EQ(manapotion.off, r == 5 || r == 6 ? 0 : 1) << "r " << r;
    if (r == 1) {
      // Truncation is for the seed alone; the pickup lies at the exact position passed in.
      EXPECT_EQ(heart.x, static_cast<float>(sum) + 0.75f);
    }
  }
  // Without this the checks above could pass although some roll had never come up.
  for (int r = 0; r < 10; r++) EXPECT_GT(rolled[r], 0) << "every roll 1..10 occurs";

  // A roll of 1 while the heart lies elsewhere drops nothing at all.
  int sum = 0;
  // This search ends, because the count above has shown that a sum below 300 rolls a 1.
  for (;; sum++) {
    rng_seed(static_cast<unsigned>(sum));
    if (rng_next() % 10 + 1 == 1) break;
  }
  heart.off = 0, heart.x = 7, heart.y = 9;
  heartw.off = manapotion.off = 1;
  drop_roll(static_cast<float>(sum), 0);
  EXPECT_EQ(heart.x, 7);
  EXPECT_EQ(heart.y, 9);
  // A blocked roll does not fall through to another pickup.
  EXPECT_EQ(heartw.off, 1);
  EXPECT_EQ(manapotion.off, 1);
}

// The division is by whole numbers with the level raised to at least 1: 15 at level 4 gives 3, 10
// at level 11 gives 0, and levels 0, -3 and INT_MIN pay in full. The score is not divided.
TEST_F(monsters, kill_reward_divides_experience_by_level_and_never_by_less_than_one) {
  struct reward_case {
    int level, k, s, experience;
  } cases[] = {{1, 15, 20, 15}, {4, 15, 20, 3},   {11, 10, 0, 0},
               {0, 15, 20, 15}, {-3, 15, 20, 15}, {INT_MIN, 45, 100, 45}};
  for (const reward_case& c : cases) {
    player.level = c.level;
    player.experience = 0;
    // Six below the wrap to zero, so adding 20 ends at 14.
    player.score = 4294967290u;
    kill_reward(c.k, c.s);
    EXPECT_EQ(player.experience, c.experience) << "level " << c.level;
    EXPECT_EQ(player.score, 4294967290u + static_cast<unsigned>(c.s)) << "unsigned, wraps";
  }
}

// The same rule through a real death: floor 2 pays a bat's 15 and 20, and level 4 cuts just the
// experience, 15 / 4 = 3.
TEST_F(monsters, bat_killed_on_floor_two_at_level_four_gives_three_and_twenty) {
  _floor = 2;
  player.level = 4;
  put(bats[0], 50, 50, 0).events();
  EXPECT_TRUE(bats[0].destroyed);
  EXPECT_EQ(player.experience, 3);
  EXPECT_EQ(player.score, 20u);
}

// The corner may lie from -32 to 512 across and from -32 to 302 down, the 480 x 270 view with 32
// px added on each side. Beyond that events() leaves even a monster with no hit points alone.
TEST_F(monsters, one_pixel_out_of_view_a_monster_is_frozen_and_dies_back_in_view) {
  // Corners one pixel beyond the 32-px margin on each side, and on it.
  struct side {
    float out_x, out_y, in_x, in_y;
  } sides[] = {
      {-33, 100, -32, 100}, {513, 100, 512, 100}, {100, -33, 100, -32}, {100, 303, 100, 302}};
  for (const side& s : sides) {
    player.x = 240, player.y = 130, player.experience = 0;
    obj_enemy_bat& b = put(bats[0], s.out_x, s.out_y, 0);
    b.damaged_frame = 0;
    // Every weapon is made ready, with boomerang and magic right on the bat, so that it is the
    // freeze and not distance that keeps them from acting.
    brang.off = magic.off = false;
    brang.x = magic.x = s.out_x, brang.y = magic.y = s.out_y;
    swing();
    b.events();
    EXPECT_FALSE(b.destroyed) << s.out_x << ", " << s.out_y;
    EXPECT_EQ(b.hp, 0) << "the weapons pass it by";
    EXPECT_EQ(b.change_dframe, 0) << "no flash step";
    EXPECT_FALSE(brang.off);
    EXPECT_EQ(player.experience, 0);

    b.x = s.in_x, b.y = s.in_y;
    // The weapons are withdrawn so that the death below comes from the hit points already at 0.
    player.attack = false;
    brang.off = magic.off = true;
    b.events();
    EXPECT_TRUE(b.destroyed) << "dies on its first frame back in view";
    EXPECT_EQ(player.experience, 15);
  }
}

// Steps 0 to 3 last three frames each, counting the frame of the hit, and step 4 first shows at f
// = 12. A hit at f = 5 takes its 12 points yet leaves the count running.
TEST_F(monsters, flash_shows_twelve_frames_and_a_hit_during_it_does_not_restart_it) {
  obj_enemy_slime& s = put(slimes[0], 300, 60);
  s.frame2 = 1;  // a resting column, held: the slime stays put
  s.change_frame2 = -1000;
  magic.off = false;
  magic.x = 300, magic.y = 60;
  s.events();  // frame n: the magic's hit
  // Left on, the magic would hit again each frame and hold the flash at step 0.
  magic.off = true;
  EXPECT_EQ(s.damaged_frame, 0);
  std::size_t mark = 0;
  std::vector<int> steps, sounded;
  for (int f = 1; f <= 13; f++) {
    if (f == 5) {  // a boomerang hit while step 1 shows
      brang.off = false;
      brang.x = 300, brang.y = 60;
    }
    s.events();
    steps.push_back(s.damaged_frame);
    if (sounds_since(mark, "hit.wav")) sounded.push_back(f);
  }
  EXPECT_EQ(steps, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4}));
  // The sound belongs to frames that begin at step 0, so f = 3 sounds although it ends at step 1.
  EXPECT_EQ(sounded, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(s.hp, 1000 - 16 - 12) << "both hits did their damage";
}

// Monsters have no latch like the player's: a hit lands in every overlapping frame, flash or not.
// Each costs 8 times intelligence, so ten take 10 x 24 = 240. Unlike the boomerang, the magic is
// not used up by a hit.
TEST_F(monsters, magic_overlapping_for_ten_frames_takes_ten_hits) {
  player.intelligence = 3;
  obj_enemy_bat& b = put(bats[0], 300, 60);
  magic.off = false;
  for (int f = 0; f < 10; f++) {
    magic.x = b.x, magic.y = b.y;  // it follows the bat
    b.events();
  }
  EXPECT_EQ(b.hp, 1000 - 10 * 8 * 3);
  EXPECT_FALSE(magic.off) << "the magic flies on";
}

// The pull is 2 px a call, but its limits differ by side. From the right it acts while x is more
// than 16 past the magic, so 117 goes to 115 and 116 stays. From the left it acts until the
// corners are level, so 99 overshoots to 101.
TEST_F(monsters, tornado_pulls_unevenly_towards_the_magic) {
  struct pull_case {
    int wpn;
    float mx, x;
    float after;
  } cases[] = {
      {2, 100, 120, 118},                      // right of it, more than 16 px past
      {2, 100, 117, 115}, {2, 100, 116, 116},  // touching: stops
      {4, 100, 80, 82},                        // left of it: dragged on into it
      {4, 100, 99, 101},  {4, 100, 100, 100}, {1, 100, 120, 120},  // not a Tornado sword
  };
  magic.off = false;
  // Sharing y with the monsters below keeps the vertical pull out of this table.
  magic.y = 300;
  for (const pull_case& c : cases) {
    inventory.wpn_id = c.wpn;
    magic.x = c.mx;
    float x = c.x, y = 300;
    tornado_pull(x, y);
    EXPECT_EQ(x, c.after) << "sword " << c.wpn << " from " << c.x;
    EXPECT_EQ(y, 300);
  }
  magic.off = true;
  inventory.wpn_id = 2;
  float x = 120, y = 300;
  tornado_pull(x, y);
  EXPECT_EQ(x, 120) << "no magic flying";
}

// Air Blade (index 2) and Hurricane Blade +1 (index 4) cast the Tornado; no
// other sword pulls, nor an index a hand-edited save could bring.
TEST_F(monsters, only_the_tornado_swords_pull) {
  magic.off = false;
  magic.x = magic.y = 100;
  for (int wpn = -1; wpn <= 8; wpn++) {
    inventory.wpn_id = wpn;
    float x = 120, y = 80;
    // Both axes move in one call, each by its own limit: 120 is over 116 and drops to 118, 80 is
    // under 100 and rises to 82.
    tornado_pull(x, y);
    const bool pulls = wpn == 2 || wpn == 4;
    EXPECT_EQ(x, pulls ? 118 : 120) << "sword " << wpn;
    EXPECT_EQ(y, pulls ? 82 : 80) << "sword " << wpn;
  }
}

// Each kind has its own steps: bats grow at floors 4 and 8, slimes at 3 and 6, mages at 6 and 9.
// Floors outside 1 to 10 are held to the nearest end, so they never index past the table.
TEST_F(monsters, hit_points_follow_the_floor_at_placement_and_stay_in_the_table) {
  struct tier_case {
    int f, bat, slime, mage;
  } cases[] = {{1, 120, 100, 200},
               {2, 120, 100, 200},
               {3, 120, 250, 200},
               {4, 320, 250, 200},
               {5, 320, 250, 200},
               {6, 320, 450, 400},
               {7, 320, 450, 400},
               {8, 500, 450, 400},
               {9, 500, 450, 600},
               {10, 500, 450, 600},
               {0, 120, 100, 200},  // a hand-edited floor uses the
                                    // nearest row
               {-7, 120, 100, 200},
               {11, 500, 450, 600},
               {1000, 500, 450, 600}};
  for (const tier_case& c : cases) {
    _floor = c.f;
    EXPECT_EQ(hp_tier(monster_kind::bat), c.bat) << "floor " << c.f;
    EXPECT_EQ(hp_tier(monster_kind::slime), c.slime) << "floor " << c.f;
    EXPECT_EQ(hp_tier(monster_kind::mage), c.mage) << "floor " << c.f;
    // The eye's hit points do not depend on the floor.
    EXPECT_EQ(hp_tier(monster_kind::eye), 2000);
  }
}

// The reward steps are not those of the hit points. On floor 4 a bat already has 320 points but
// still pays 15 and 20; on floor 3 a slime has 250 and pays 10 and 10. Changing one table does not
// change the other.
TEST_F(monsters, rewards_follow_the_current_floor) {
  struct reward_row {
    int f;
    monster_kind kind;
    int k, s;
  } rows[] = {{4, monster_kind::bat, 15, 20},   {5, monster_kind::bat, 30, 50},
              {8, monster_kind::bat, 45, 100},  {3, monster_kind::slime, 10, 10},
              {4, monster_kind::slime, 25, 40}, {7, monster_kind::slime, 40, 80},
              {5, monster_kind::mage, 20, 30},  {6, monster_kind::mage, 35, 75},
              {9, monster_kind::mage, 50, 150}, {10, monster_kind::eye, 0, 1000},
              {0, monster_kind::mage, 20, 30},  {12, monster_kind::slime, 40, 80}};
  for (const reward_row& r : rows) {
    // The floor is passed in here, whereas hp_tier reads _floor, which stays at 1 throughout this
    // test.
    EXPECT_EQ(kill_experience(r.kind, r.f), r.k) << "floor " << r.f;
    EXPECT_EQ(kill_score(r.kind, r.f), r.s) << "floor " << r.f;
  }
}
