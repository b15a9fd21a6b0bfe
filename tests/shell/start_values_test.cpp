#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "harness/game_state.h"
#include "harness/harness.h"
#include "objects/obj_heart.h"
#include "objects/obj_heart_weak.h"
#include "objects/obj_manapotion.h"
#include "player/obj_boomerang.h"
#include "player/obj_inventory.h"
#include "player/obj_magic.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/obj_camera.h"
#include "world/world_globals.h"

namespace {

// The first byte where two takes of one global differ, with both values.
std::string first_difference(const harness::global_bytes& want, const harness::global_bytes& got) {
  std::ostringstream out;
  if (want.bytes.size() != got.bytes.size()) {
    out << got.name << ": " << got.bytes.size() << " bytes, " << want.bytes.size() << " at start";
    return out.str();
  }
  for (size_t i = 0; i < want.bytes.size(); i++)
    if (want.bytes[i] != got.bytes[i]) {
      out << got.name << ": byte " << i << " is " << int(got.bytes[i]) << ", " << int(want.bytes[i])
          << " at start";
      return out.str();
    }
  return "";
}

}  // namespace

// The values a fresh process starts with are in the globals' definitions;
// the reset that every test starts from must give the very same, for every
// global, also after play has changed them and every byte has been spoiled.
TEST(StartValues, TheResetGivesEveryGlobalWhatAFreshProcessStartsWith) {
  const harness::game_state& fresh = harness::program_start;
  harness::start_game();
  scene = scene_game;
  harness::hold({ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_SPACE});
  harness::frames(20);  // the map's chunks are built, the player walks and swings
  harness::spoil_game_state();
  const harness::game_state spoiled = harness::take_game_state();
  harness::reset();
  const harness::game_state now = harness::take_game_state();
  ASSERT_EQ(now.size(), fresh.size());
  for (size_t i = 0; i < now.size(); i++) {
    EXPECT_NE(first_difference(fresh[i], spoiled[i]), "") << fresh[i].name << " was not spoiled";
    EXPECT_EQ(first_difference(fresh[i], now[i]), "");
  }
}

// Every global the game's library defines is in the harness's state, or
// named there as no state: a new one cannot escape the comparison above.
TEST(StartValues, EveryGlobalOfTheGameIsListed) {
  std::set<std::string> known;
  for (const auto& n : harness::listed_globals()) known.insert(n);
  for (const auto& n : harness::globals_not_state()) known.insert(n);
  FILE* nm = popen("nm -A -C --defined-only --format=posix '" KELDRUM_CORE_LIBRARY "'", "r");
  ASSERT_NE(nm, nullptr);
  char line[1024];
  int data = 0;
  while (std::fgets(line, sizeof line, nm)) {
    // "library[file.o]: name type value size"
    std::istringstream in(line);
    std::string where, name, type;
    if (!(in >> where >> name >> type) || type.size() != 1) continue;
    if (std::string("BDGS").find(type[0]) == std::string::npos) continue;  // global data only
    // The pictures, fonts, sounds, display and queue: loaded once, kept for the run.
    if (where.find("[assets.cpp.o]") != std::string::npos) continue;
    name = name.substr(0, name.find('['));   // "name_hiscores[abi:cxx11]"
    if (name.rfind("__", 0) == 0) continue;  // the sanitizers' own
    data++;
    EXPECT_TRUE(known.count(name))
        << name << " (" << where << ") is not in tests/harness/game_state.cpp";
  }
  EXPECT_EQ(pclose(nm), 0) << "nm failed";
  EXPECT_GT(data, 50);  // the library's globals were read
}

TEST(StartValues, ProgramStartHoldsTheDocumentedValues) {
  harness::reset();
  EXPECT_EQ(scene, scene_splash);
  EXPECT_EQ(frame, 1);
  EXPECT_FLOAT_EQ(y2, 270.0f);
  EXPECT_TRUE(lets_wait);
  EXPECT_TRUE(skip);
  EXPECT_EQ(_floor, 1);
  EXPECT_FALSE(esc || dead || paused || level_up || inventory_open || enter_down);
}

TEST(StartValues, FirstFrameSeesTheStartUpState) {
  harness::start_game();
  EXPECT_EQ(heart.off, 1);
  EXPECT_EQ(heartw.off, 1);
  EXPECT_EQ(manapotion.off, 1);
  EXPECT_TRUE(brang.off);
  EXPECT_TRUE(magic.off);
  EXPECT_FLOAT_EQ(player.x, 2400.0f);
  EXPECT_FLOAT_EQ(player.y, 2400.0f);
  EXPECT_EQ(player.health, 10);
  EXPECT_EQ(player.maxhealth, 10);
  EXPECT_EQ(player.mana, 5);
  EXPECT_EQ(player.maxmana, 5);
  EXPECT_EQ(player.strength, 2);
  EXPECT_EQ(player.intelligence, 2);
  EXPECT_EQ(player.level, 1);
  EXPECT_EQ(player.accuracy, 2);
  EXPECT_EQ(player.damaged_frame, -1);
  EXPECT_EQ(player.score, 0u);
  EXPECT_FLOAT_EQ(camera.x, 2256.0f);
  EXPECT_FLOAT_EQ(camera.y, 2296.0f);
  EXPECT_EQ(inventory.posy, 48);
  EXPECT_EQ(inventory.current_item, 4);
}

TEST(StartValues, CarvingStartsUnderThePlayer) {
  harness::reset();
  app.start_values();
  EXPECT_EQ(coordinate.x, 150);
  EXPECT_EQ(coordinate.y, 150);
}
