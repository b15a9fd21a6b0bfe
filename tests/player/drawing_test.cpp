// What the player sees: the status panel, the inventory screen and the
// sprite with its sword, checked on the memory screen.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/equipment_tables.h"
#include "player/player_globals.h"
#include "player_fixture.h"
#include "shell/assets.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

namespace {

using player_fixture::new_game;

harness::rgb sheet_pixel(ALLEGRO_BITMAP* sheet, int x, int y) {
  unsigned char r, g, b;
  al_unmap_rgb(al_get_pixel(sheet, x, y), &r, &g, &b);
  return {r, g, b};
}

bool opaque(ALLEGRO_BITMAP* sheet, int x, int y) {
  unsigned char r, g, b, a;
  al_unmap_rgba(al_get_pixel(sheet, x, y), &r, &g, &b, &a);
  return a == 255;
}

bool same(harness::rgb a, harness::rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

void clear_screen() {
  al_set_target_bitmap(harness::screen);
  al_clear_to_color(al_map_rgb(0, 0, 0));
}

// A point of the 8 x 8 cell at sheet x `full` that is opaque and differs from
// the same point of the cell at `empty`: it tells the two icons apart.
bool telling_point(int full, int empty, int* px, int* py) {
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++)
      if (opaque(live_and_mana, full + x, y) && !same(sheet_pixel(live_and_mana, full + x, y),
                                                      sheet_pixel(live_and_mana, empty + x, y))) {
        *px = x;
        *py = y;
        return true;
      }
  return false;
}

TEST(StatusPanel, Health12Of10ShowsTwelveFullHeartsPastTenContainers) {
  new_game();
  player.health = 12;
  player.maxhealth = 10;
  player.mana = 2;
  clear_screen();
  player.draw2();
  int hx, hy;
  ASSERT_TRUE(telling_point(0, 8, &hx, &hy));
  const harness::rgb full = sheet_pixel(live_and_mana, hx, hy);
  for (int i = 0; i < 12; i++)
    EXPECT_TRUE(same(harness::pixel(12 * i + 2 + hx, 18 + hy), full)) << i;
  EXPECT_FALSE(same(harness::pixel(12 * 12 + 2 + hx, 18 + hy), full));
  // Mana 2 of 5: two drops, then three empty containers.
  int mx, my;
  ASSERT_TRUE(telling_point(16, 24, &mx, &my));
  const harness::rgb drop = sheet_pixel(live_and_mana, 16 + mx, my);
  for (int i = 0; i < 5; i++)
    EXPECT_EQ(same(harness::pixel(12 * i + 2 + mx, 28 + my), drop), i < 2) << i;
}

TEST(StatusPanel, BandsTextsAndTheExperienceBar) {
  new_game();
  player.experience = 100;
  clear_screen();
  player.draw2();
  // The top band deepens downwards; the bottom band starts again from black.
  const harness::rgb top = harness::pixel(470, 50);
  EXPECT_EQ(top.r, 0);
  EXPECT_NEAR(top.b, 0.5 * 255, 4);  // the colour is added, the half alpha halves what lay below
  EXPECT_LT(harness::pixel(470, 240).b, harness::pixel(470, 268).b);
  EXPECT_NEAR(harness::pixel(470, 268).b, 0.31 * 255, 4);
  EXPECT_TRUE(same(harness::pixel(470, 60), {0, 0, 0}));  // between the bands
  // The bar: frame with fill to x 325, grey beyond.
  EXPECT_TRUE(same(harness::pixel(300, 9), {96, 255, 180}));
  EXPECT_TRUE(same(harness::pixel(350, 9), {64, 64, 64}));
  // Every row of text has white in it.
  auto white_in = [](int x0, int x1, int y0, int y1) {
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++)
        if (same(harness::pixel(x, y), {255, 255, 255})) return true;
    return false;
  };
  EXPECT_TRUE(white_in(2, 60, 1, 17));      // Level: 1
  EXPECT_TRUE(white_in(128, 220, 0, 16));   // Experience:
  EXPECT_TRUE(white_in(99, 180, 36, 52));   // SCORE: 0
  EXPECT_TRUE(white_in(320, 400, 36, 52));  // Floor: 1
  EXPECT_TRUE(white_in(2, 420, 250, 266));  // the attributes
  harness::save_artefact("status_panel_alone.png");
}

TEST(StatusPanel, NumberText) {
  const struct {
    int value;
    const char* text;
  } cases[] = {{0, "0"}, {-1, "-1"}, {1234567, "1234567"}, {-2147483647 - 1, "-2147483648"}};
  for (const auto& c : cases) EXPECT_EQ(obj_player::inttostring(c.value), c.text);
  // A score past the largest int shows as a negative number.
  EXPECT_EQ(obj_player::inttostring(static_cast<int>(std::uint32_t{3000000000u})), "-1294967296");
}

// The panel over a frame of play: its half-transparent bands let the map show
// at half its light under their blue, the view between them stays as it was,
// and the icons and numbers stand at their places.
TEST(StatusPanel, OverAGameFrameTheBandsDimTheMapAndTheViewBetweenStays) {
  harness::clock_now = 1000000;  // one known floor
  harness::start_game();
  scene = scene_game;
  harness::frames(3);
  clear_screen();
  app.draw_map_and_collide(keldrum1);
  // A swing to the left at health 12 of 10, with the boomerang and a Spiral out.
  player.health = 12;
  player.sprite_direction = facing_left;
  player.attack = true;
  player.frame = 1;
  brang.off = magic.off = false;
  brang.x = player.x + 60;
  brang.y = player.y;
  magic.x = player.x;
  magic.y = player.y - 50;
  player.draw();
  brang.draw();
  magic.draw();
  const harness::picture before = harness::grab(harness::screen);
  player.draw2();
  harness::save_artefact("status_panel_game.png");
  const harness::picture after = harness::grab(harness::screen);
  auto channel = [](const harness::picture& p, int x, int y, int c) {
    return static_cast<int>(p[480 * y + x] >> (8 * c) & 0xff);
  };

  // Row k of a band adds blue k / 100 at half alpha over what lay below, in
  // columns 432..479, where no text or bar stands. A memory bitmap may fill
  // each row one pixel up: the edge rows are left out and blue allows a row.
  const struct { int first_row, rows; } bands[] = {{0, 56}, {238, 32}};
  int map_lit = 0;
  for (const auto& band : bands)
    for (int k = 1; k < band.rows - 1; k++)
      for (int x = 432; x < 480; x++) {
        const int y = band.first_row + k;
        for (int c = 0; c < 2; c++)
          ASSERT_NEAR(channel(after, x, y, c), channel(before, x, y, c) / 2.0, 1)
              << "channel " << c << " at " << x << ", " << y;
        ASSERT_NEAR(channel(after, x, y, 2), channel(before, x, y, 2) / 2.0 + 2.55 * k, 4)
            << "blue at " << x << ", " << y;
        map_lit += channel(before, x, y, 0) > 8;
      }
  EXPECT_GT(map_lit, 100);  // the map was there to be dimmed
  for (int y = 57; y < 237; y++)
    for (int x = 0; x < 480; x++)
      ASSERT_EQ(after[480 * y + x], before[480 * y + x]) << "the panel drew at " << x << ", " << y;

  // Twelve full hearts, opaque over the map.
  int hx, hy;
  ASSERT_TRUE(telling_point(0, 8, &hx, &hy));
  const harness::rgb full = sheet_pixel(live_and_mana, hx, hy);
  for (int i = 0; i < 12; i++)
    EXPECT_TRUE(same(harness::pixel(12 * i + 2 + hx, 18 + hy), full)) << "heart " << i;
  // Each number is white where the panel writes it.
  const struct {
    const char* what;
    int x0, y0, x1, y1;
  } numbers[] = {
      {"level", 48, 1, 60, 17},          {"keys", 35, 36, 47, 52},
      {"score", 168, 36, 180, 52},       {"floor", 380, 36, 392, 52},
      {"strength", 70, 250, 82, 266},    {"intelligence", 182, 250, 194, 266},
      {"endurance", 292, 250, 304, 266}, {"accuracy", 392, 250, 404, 266},
  };
  for (const auto& n : numbers) {
    bool white = false;
    for (int y = n.y0; y < n.y1 && !white; y++)
      for (int x = n.x0; x < n.x1 && !white; x++)
        white = same(harness::pixel(x, y), {255, 255, 255});
    EXPECT_TRUE(white) << n.what;
  }
}

TEST(InventoryScreen, ANewGame) {
  new_game();
  clear_screen();
  inventory.draw();
  harness::save_artefact("inventory_new_game.png");
  const harness::rgb yellow{255, 255, 0};
  for (int s = 0; s < 3; s++) {
    // The icon: an opaque point of item s + 1's cell, inside the marker.
    bool checked = false;
    for (int y = 4; y < 20 && !checked; y++)
      for (int x = 4; x < 20 && !checked; x++)
        if (opaque(inventory_items, 24 * s + x, y)) {
          EXPECT_TRUE(
              same(harness::pixel(24 * s + x, 48 + y), sheet_pixel(inventory_items, 24 * s + x, y)))
              << s;
          checked = true;
        }
    EXPECT_TRUE(checked) << "item " << s + 1 << " has an icon";
    // Its yellow marker, left and right edges (one pixel of slack).
    EXPECT_TRUE(same(harness::pixel(24 * s, 60), yellow) ||
                same(harness::pixel(24 * s + 1, 60), yellow))
        << s;
  }
  // No white cursor shows through the marker of slot 1.
  for (int y = 46; y < 74; y++)
    for (int x = 0; x < 3; x++) EXPECT_FALSE(same(harness::pixel(x, y), {255, 255, 255}));
  // Slot 4 is empty: the blue background at its centre.
  EXPECT_TRUE(same(harness::pixel(84, 60), {0, 0, 60 - 16}) ||
              same(harness::pixel(84, 60), {0, 0, 61 - 16}));
  // The title above the grid, the texts of item 1 in the panel.
  auto white_in = [](int x0, int x1, int y0, int y1) {
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++)
        if (same(harness::pixel(x, y), {255, 255, 255})) return true;
    return false;
  };
  EXPECT_TRUE(white_in(168, 300, 16, 44));
  EXPECT_TRUE(white_in(6, 470, 211, 223));
  EXPECT_TRUE(white_in(6, 470, 226, 238));
  EXPECT_TRUE(white_in(6, 470, 242, 256));

  // On an empty cell, or while the cursor travels, the panel has no texts.
  inventory.posx = 96;
  clear_screen();
  inventory.draw();
  EXPECT_FALSE(white_in(6, 470, 211, 256));
  inventory.posx = 4;
  inventory.steps = 1;
  clear_screen();
  inventory.draw();
  EXPECT_FALSE(white_in(6, 470, 211, 256));
}

TEST(InventoryScreen, SlotValuesOutsideTheCatalogueShowNothing) {
  // The cursor on slot 4, empty: the reference picture.
  auto shot = [] {
    inventory.posx = 72;
    clear_screen();
    inventory.draw();
    std::vector<harness::rgb> all;
    for (int y = 0; y < 270; y++)
      for (int x = 0; x < 480; x++) all.push_back(harness::pixel(x, y));
    return all;
  };
  new_game();
  const std::vector<harness::rgb> reference = shot();
  // A hand-edited save game: no icon, no marker, no texts, no read outside the sheet.
  for (int bad : {22, 999, -5}) {
    new_game();
    *inventory.slot(4) = bad;
    *inventory.slot(21) = bad;
    const std::vector<harness::rgb> got = shot();
    int differ = 0;
    for (size_t i = 0; i < got.size(); i++) differ += !same(got[i], reference[i]);
    EXPECT_EQ(differ, 0) << bad;
  }
}

TEST(InventoryScreen, Slot21ShowsItsIconMarkerAndTexts) {
  new_game();
  *inventory.slot(21) = 20;
  inventory.wpn_id = 7;
  inventory.posy = 72;
  clear_screen();
  inventory.draw();
  const harness::rgb yellow{255, 255, 0};
  EXPECT_TRUE(same(harness::pixel(0, 84), yellow) || same(harness::pixel(1, 84), yellow));
  // The old sword's marker is gone.
  EXPECT_FALSE(same(harness::pixel(0, 60), yellow) || same(harness::pixel(1, 60), yellow));
  bool texts = false;
  for (int y = 211; y < 223 && !texts; y++)
    for (int x = 6; x < 300 && !texts; x++) texts = same(harness::pixel(x, y), {255, 255, 255});
  EXPECT_TRUE(texts);
}

// Plain one-colour sheets for the body and the sword, so order and place show.
struct plain_sheets {
  ALLEGRO_BITMAP* body_own = adventurer;
  ALLEGRO_BITMAP* sword_own = sword;
  ALLEGRO_BITMAP* body = make(64, 128, al_map_rgb(0, 255, 0));
  ALLEGRO_BITMAP* blade = make(96, 96, al_map_rgb(255, 255, 255));
  plain_sheets() {
    adventurer = body;
    sword = blade;
  }
  ~plain_sheets() {
    adventurer = body_own;
    sword = sword_own;
    al_destroy_bitmap(body);
    al_destroy_bitmap(blade);
  }
  static ALLEGRO_BITMAP* make(int w, int h, ALLEGRO_COLOR c) {
    ALLEGRO_BITMAP* b = al_create_bitmap(w, h);
    al_set_target_bitmap(b);
    al_clear_to_color(c);
    al_set_target_bitmap(harness::screen);
    return b;
  }
};

void draw_swing(int facing, int wpn_id) {
  new_game();
  player.sprite_direction = facing;
  player.attack = true;
  inventory.wpn_id = wpn_id;
  clear_screen();
  player.draw();
}

TEST(PlayerSprite, SwordBehindTheBodyFacingLeftAndInFrontFacingDown) {
  plain_sheets sheets;
  const harness::rgb green{0, 255, 0}, white{255, 255, 255};
  // Left: the sword's 24 x 24 cell at (-22, -4) from the corner (100, 100).
  draw_swing(facing_left, 0);
  EXPECT_TRUE(same(harness::pixel(79, 97), white));
  EXPECT_TRUE(same(harness::pixel(99, 118), white));
  EXPECT_TRUE(same(harness::pixel(101, 110), green));  // the body over the sword
  EXPECT_TRUE(same(harness::pixel(77, 110), {0, 0, 0}));
  // Down: at (-4, 14), over the body.
  draw_swing(facing_down, 0);
  EXPECT_TRUE(same(harness::pixel(101, 115), white));
  EXPECT_TRUE(same(harness::pixel(105, 112), green));
  // Right and up: behind.
  draw_swing(facing_right, 0);
  EXPECT_TRUE(same(harness::pixel(115, 110), green));
  EXPECT_TRUE(same(harness::pixel(120, 98), white));
  draw_swing(facing_up, 0);
  EXPECT_TRUE(same(harness::pixel(110, 101), green));
  EXPECT_TRUE(same(harness::pixel(110, 80), white));
}

TEST(PlayerSprite, SwordTintByWeaponAndNoSwordInALaunch) {
  plain_sheets sheets;
  draw_swing(facing_left, 6);
  EXPECT_TRUE(same(harness::pixel(85, 105), {255, 0, 0}));  // the Blood Sword: pure red
  inventory.wpn_id = 42;                                    // no row: the colour set last stays
  clear_screen();
  player.draw();
  EXPECT_TRUE(same(harness::pixel(85, 105), {255, 0, 0}));
  draw_swing(facing_left, 2);
  const harness::rgb teal = harness::pixel(85, 105);
  EXPECT_EQ(teal.r, 0);
  EXPECT_NEAR(teal.g, 191, 1);
  EXPECT_NEAR(teal.b, 128, 1);
  // A throw: the attack row of the body, no sword.
  draw_swing(facing_left, 0);
  player.brang_attack = true;
  clear_screen();
  player.draw();
  EXPECT_TRUE(same(harness::pixel(85, 105), {0, 0, 0}));
  EXPECT_TRUE(same(harness::pixel(105, 105), {0, 255, 0}));
}

TEST(PlayerSprite, HurtTintOnlyWhileNoAttackRuns) {
  plain_sheets sheets;
  new_game();
  player.damage_taken = true;
  clear_screen();
  player.draw();
  const harness::rgb hurt = harness::pixel(105, 105);
  EXPECT_EQ(hurt.r, 0);
  EXPECT_NEAR(hurt.g, 255 * 0.5, 2);  // green times 0.5 over black
  player.attack = true;
  clear_screen();
  player.draw();
  EXPECT_TRUE(same(harness::pixel(105, 105), {0, 255, 0}));
}

}  // namespace
