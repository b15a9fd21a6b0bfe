// Pictures of the monsters in the game scene, for a person to look at.
#include <allegro5/allegro.h>

#include "monster_fixture.h"
#include "objects/obj_firestorm.h"
#include "world/in_view.h"

namespace {

// A living monster at a screen position of the current camera.
template <class M>
void put_on_screen(M& m, float sx, float sy, int hp) {
  m = M{};
  m.x = camera.x + sx, m.y = camera.y + sy;
  m.hp = hp;
  m.damaged_frame = 5;
}

}  // namespace

TEST_F(monsters, floor_three_picture_with_bats_slimes_and_a_mage) {
  harness::start_game();
  _floor = 3;
  scene = scene_game;
  player.health = player.maxhealth = 1000;  // it stands among them for a while
  const float spots[][2] = {{60, 40}, {380, 60}, {90, 200}, {400, 210}};
  for (int i = 0; i < 4; i++) put_on_screen(bats[i], spots[i][0], spots[i][1], 120);
  for (int i = 0; i < 4; i++) put_on_screen(slimes[i], spots[i][0] + 60, spots[i][1] + 16, 250);
  put_on_screen(mages[0], 250, 40, 200);
  put_on_screen(mages[1], 40, 120, 200);
  harness::frames(130);  // long enough for a fireball
  int bats_seen = 0, slimes_seen = 0;
  for (int i = 0; i < 4; i++) {
    bats_seen += !bats[i].destroyed && in_view(bats[i].x, bats[i].y);
    slimes_seen += !slimes[i].destroyed && in_view(slimes[i].x, slimes[i].y);
  }
  EXPECT_GT(bats_seen, 0);
  EXPECT_GT(slimes_seen, 0);
  EXPECT_FALSE(mages[0].destroyed);
  EXPECT_EQ(scene, scene_game);
  harness::save_artefact("floor3_monsters.png");
}

TEST_F(monsters, floor_ten_picture_with_eyes_and_fire_rain) {
  harness::start_game();
  _floor = 10;
  scene = scene_game;
  player.health = player.maxhealth = 1000;
  const float spots[][2] = {{20, 20}, {400, 10}, {30, 200}, {410, 200}};
  for (int i = 0; i < 4; i++) {
    obj_enemy_eye& e = eyes[i];
    e = obj_enemy_eye{};
    e.x = camera.x + spots[i][0], e.y = camera.y + spots[i][1];
    e.hp = 2000;
    e.damaged_frame = 7;
  }
  eyes[1].damaged_frame = 0;  // one eye shows the start of its flash
  harness::frames(100);
  for (int i = 0; i < 4; i++) EXPECT_FALSE(eyes[i].destroyed);
  int flames_on_screen = 0;
  for (const obj_firestorm& f : fires) flames_on_screen += f.y > -24 && f.y < 270;
  EXPECT_GT(flames_on_screen, 4);
  harness::save_artefact("floor10_eyes_fire.png");
}
