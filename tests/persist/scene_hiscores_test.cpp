// The high-score screen: the first frame's insertion, the name entry and the
// ENTER that stores the name, rewrites the file and asks for the relaunch.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "harness/harness.h"
#include "persist/persist_globals.h"
#include "persist_fixture.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

using namespace persist_test;

namespace {

class hiscore_screen : public in_temp_dir {
 protected:
  // The screen entered with this score over a table of 900, 700, 500.
  void enter(std::uint32_t score) {
    hiscores[0] = 900;
    hiscores[1] = 700;
    hiscores[2] = 500;
    name_hiscores[0] = "ANN";
    name_hiscores[1] = "BEN";
    name_hiscores[2] = "CID";
    player.score = score;
    scene = scene_hiscores;
  }
};

// One frame in which exactly these keys are down.
void tap(std::initializer_list<int> keys) {
  harness::set_keys(keys);
  harness::frame();
}

}  // namespace

TEST_F(hiscore_screen, first_frame_inserts_and_ignores_enter) {
  enter(600);
  tap({ALLEGRO_KEY_ENTER});
  EXPECT_TRUE(find_place);
  EXPECT_FALSE(skip);
  EXPECT_EQ(position, 3);
  EXPECT_EQ(hiscores[2], 600);
  EXPECT_EQ(name_hiscores[2], "");
  EXPECT_EQ(name_hiscores[3], "CID");
  EXPECT_FALSE(dead);
  EXPECT_FALSE(esc);
  // Still down on the second frame with its latch clear: the run ends.
  tap({ALLEGRO_KEY_ENTER});
  EXPECT_TRUE(dead);
  EXPECT_TRUE(esc);
  EXPECT_EQ(name_hiscores[2], "");  // an empty name is stored for the place
  EXPECT_TRUE(exists("hiscores.lua"));
}

TEST_F(hiscore_screen, name_entry_letters_backspace_and_the_29_letter_limit) {
  enter(600);
  tap({});
  tap({ALLEGRO_KEY_C, ALLEGRO_KEY_A, ALLEGRO_KEY_B});  // one frame: alphabetical
  EXPECT_STREQ(name, "ABC");
  harness::hold({ALLEGRO_KEY_D});  // held: typed once
  harness::frames(5);
  harness::hold({});
  harness::frame();
  EXPECT_STREQ(name, "ABCD");
  tap({ALLEGRO_KEY_BACKSPACE});
  tap({ALLEGRO_KEY_BACKSPACE});  // not released in between: one press
  EXPECT_STREQ(name, "ABC");
  tap({});
  tap({ALLEGRO_KEY_BACKSPACE});
  EXPECT_STREQ(name, "AB");
  EXPECT_EQ(namepos, 2);
  for (int i = 0; i < 40; i++) {
    tap({ALLEGRO_KEY_Z});
    tap({});
  }
  EXPECT_EQ(namepos, 29);
  EXPECT_EQ(std::strlen(name), 29u);
  EXPECT_EQ(name[29], 0);
  tap({ALLEGRO_KEY_BACKSPACE});
  tap({ALLEGRO_KEY_Y});  // a letter again after the BACKSPACE
  EXPECT_EQ(std::string(name), "AB" + std::string(26, 'Z') + "Y");
  for (int i = 0; i < 35; i++) {
    tap({ALLEGRO_KEY_BACKSPACE});
    tap({});
  }
  EXPECT_EQ(namepos, 0);
  EXPECT_STREQ(name, "");
  EXPECT_FALSE(dead);
}

TEST_F(hiscore_screen, enter_stores_the_name_rewrites_the_file_and_relaunches) {
  enter(600);
  tap({});
  tap({ALLEGRO_KEY_E, ALLEGRO_KEY_V});
  tap({ALLEGRO_KEY_A, ALLEGRO_KEY_ENTER});  // a letter with ENTER is part of the name
  EXPECT_EQ(name_hiscores[2], "EVA");
  EXPECT_TRUE(dead);
  EXPECT_TRUE(esc);
  EXPECT_EQ(read_text("hiscores.lua"),
            "-- Do not remove this file!\n"
            "set_scores(900,700,600,500,0,0,0,0,0,0)\n"
            "set_names(\"ANN\",\"BEN\",\"EVA\",\"CID\",\"\",\"\",\"\",\"\",\"\",\"\")\n");
}

TEST_F(hiscore_screen, no_place_won_takes_no_letters_and_writes_nothing) {
  enter(0);
  tap({});
  EXPECT_TRUE(skip);
  tap({ALLEGRO_KEY_A});
  EXPECT_EQ(namepos, 0);
  tap({ALLEGRO_KEY_ENTER});
  EXPECT_TRUE(dead);
  EXPECT_TRUE(esc);
  EXPECT_FALSE(exists("hiscores.lua"));
  EXPECT_EQ(hiscores[2], 500);
}

TEST_F(hiscore_screen, enter_held_from_the_credits_needs_a_new_press) {
  enter(600);
  enter_down = true;  // the credits' ENTER set the latch
  harness::hold({ALLEGRO_KEY_ENTER});
  harness::set_keys({ALLEGRO_KEY_ENTER});
  harness::frames(5);
  EXPECT_FALSE(dead);
  harness::hold({});
  harness::frames(2);  // a frame that sees ENTER up clears the latch
  tap({ALLEGRO_KEY_ENTER});
  EXPECT_TRUE(dead);
}

TEST_F(hiscore_screen, the_typed_name_shows_on_the_row_won) {
  enter(600);
  tap({});
  // Rank 3's row, where the typed name will stand: nothing white yet.
  const auto white_in_row = [](int y0) {
    int n = 0;
    for (int y = y0; y < y0 + 16; y++)
      for (int x = 64; x < 200; x++) {
        const harness::rgb p = harness::pixel(x, y);
        n += p.r > 200 && p.g > 200 && p.b > 200;
      }
    return n;
  };
  tap({});
  const int before = white_in_row(64 + 16 * 2);
  tap({ALLEGRO_KEY_W, ALLEGRO_KEY_M});
  EXPECT_GT(white_in_row(64 + 16 * 2), before + 20);
}
