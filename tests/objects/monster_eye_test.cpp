// The guardian eyes: steering into eight facings, the coloured six-step
// flash and the boomerang's late restart, the creep, and the end of the last
// floor on the eighth death.
#include "monster_fixture.h"
#include "objects/obj_firestorm.h"

TEST_F(monsters, eye_faces_the_player_by_bearing_and_keeps_its_facing_on_a_bound) {
  struct facing_case {
    const char* what;
    float px, py;  // the player's corner relative to the eye's
    int facing;
  } cases[] = {
      {"level, right", 100, 0, 6},          {"level, left", -100, 0, 2},
      {"straight below", 0, 100, 3},                                   // unchanged: -90 exactly
      {"straight above", 0, -100, 3},       {"same corner", 0, 0, 3},  // no number
      {"below right, 45", 100, 100, 7},     {"below left, 45", -100, 100, 1},
      {"above right, 45", 100, -100, 5},    {"above left, 45", -100, -100, 3},
      {"below right, steep", 20, 100, 0},   {"above left, steep", -20, -100, 4},
      {"below left, shallow", -100, 20, 2},
  };
  for (const facing_case& c : cases) {
    obj_enemy_eye& e = put_eye(0, 200, 100);
    e.direction = 3;
    player.x = 200 + c.px, player.y = 100 + c.py;
    player.damage_taken = true;  // the touch of the same-corner case must not matter
    e.events();
    EXPECT_EQ(e.direction, c.facing) << c.what << ", angle " << e.angle;
  }
}

TEST_F(monsters, eye_angle_is_the_bearing_in_degrees) {
  obj_enemy_eye& e = put_eye(0, 200, 100);
  player.x = 300, player.y = 200;
  e.events();
  // The distance is kept as a float, so the bearing is close to, not at, 45.
  EXPECT_NEAR(e.angle, -45.0, 1e-6) << "negative with the player below";
}

TEST_F(monsters, eye_flash_runs_six_steps_in_colour_and_the_boomerang_restarts_it_late) {
  // Which hits restart a flash that shows step s.
  struct restart_case {
    int step;
    bool by_boomerang;
    bool restarts;
  } cases[] = {{3, true, false},  {4, true, true},   {5, true, true}, {6, true, true},
               {4, false, false}, {5, false, false}, {6, false, true}};
  for (const restart_case& c : cases) {
    obj_enemy_eye& e = put_eye(0, 300, 20);
    player.x = 100, player.y = 200;
    e.damaged_frame = c.step;
    if (c.by_boomerang) {
      brang.off = false;
      brang.x = 310, brang.y = 30;
    } else {
      player.sprite_direction = facing_up;
      player.x = 320, player.y = 70;  // in the strip under the eye, not touching
      swing();
    }
    e.events();
    EXPECT_EQ(e.damaged_frame == 0, c.restarts)
        << "step " << c.step << " boomerang " << c.by_boomerang;
    player.attack = false;
  }

  // The whole flash, with its sound on the frames that begin at step 0.
  obj_enemy_eye& e = put_eye(0, 300, 20);
  player.x = 100, player.y = 200;
  brang.off = false;
  brang.x = 310, brang.y = 30;
  e.events();
  std::size_t mark = 0;
  std::vector<int> steps;
  int sounds = 0;
  for (int n = 1; n <= 18; n++) {
    e.events();
    steps.push_back(e.damaged_frame);
    sounds += sounds_since(mark, "hit.wav");
  }
  EXPECT_EQ(steps, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6}));
  EXPECT_EQ(sounds, 3);
  EXPECT_EQ(e.hp, 2000 - 12);
}

TEST_F(monsters, eye_creeps_towards_the_player_and_stops_unevenly) {
  struct creep_case {
    float px, py, ex, ey, after_x, after_y;
  } cases[] = {
      {100, 100, 300, 100, 299, 100},  // from far away, through anything
      {284, 100, 300, 100, 300, 100},  // the player touches its left edge
      {345, 100, 300, 100, 300, 100},  // 3 px into it from the right: no further
      {347, 100, 300, 100, 301, 100}, {300, 160, 300, 100, 300, 101},
  };
  for (const creep_case& c : cases) {
    player.x = c.px, player.y = c.py;
    player.damage_taken = true;
    obj_enemy_eye& e = put_eye(0, c.ex, c.ey);
    e.events();
    EXPECT_EQ(e.x, c.after_x) << c.px << ", " << c.py;
    EXPECT_EQ(e.y, c.after_y) << c.px << ", " << c.py;
  }
}

TEST_F(monsters, eye_touch_pushes_and_costs_twenty_five_less_defence) {
  player.x = 346, player.y = 110;  // 2 px inside its right edge
  player.armor_def = 5;
  obj_enemy_eye& e = put_eye(0, 300, 100);
  e.events();
  EXPECT_EQ(player.x, 348);
  EXPECT_EQ(e.x, 298 + 1) << "pushed back 2, then it creeps 1 towards the player";
  EXPECT_EQ(player.health, 80);
}

TEST_F(monsters, eye_between_the_margins_is_drawn_but_does_not_act) {
  // Its corner 40 px left of the view: its right 8 px show on screen.
  obj_enemy_eye& e = put_eye(0, -40, 100, 0);
  e.events();
  EXPECT_FALSE(e.destroyed) << "it acts only within 32 px";
  EXPECT_EQ(e.x, -40);
  EXPECT_EQ(e.y, 100);
  al_clear_to_color(al_map_rgb(0, 0, 0));
  e.draw();
  bool drawn = false;
  for (int x = 0; x < 8; x++)
    for (int y = 100; y < 148; y++)
      drawn = drawn || harness::pixel(x, y).r + harness::pixel(x, y).g + harness::pixel(x, y).b > 0;
  EXPECT_TRUE(drawn);
}

TEST_F(monsters, eighth_eye_death_on_the_last_floor_starts_the_ending) {
  harness::start_game();
  quiet();
  _floor = 10;
  scene = scene_game;
  player.x = 240 + camera.x, player.y = 130 + camera.y;
  for (auto& f : fires) f.y = -1000;  // keep the rain off the player
  for (int i = 0; i < 8; i++) put_eye(i, camera.x + 40 + 50 * i, camera.y + 10, i < 7 ? 0 : 500);
  harness::frame();
  EXPECT_EQ(eyes_destroyed, 7);
  EXPECT_EQ(scene, scene_game) << "seven deaths are not enough";
  EXPECT_EQ(player.score, 7000u);
  EXPECT_EQ(player.experience, 0) << "eyes give no experience";
  eyes[7].hp = 0;
  harness::frame();
  EXPECT_EQ(scene, scene_ending);
  EXPECT_EQ(eyes_destroyed, 0);
  EXPECT_EQ(player.score, 8000u);
}
