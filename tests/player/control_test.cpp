// The player's frame of behaviour: combat values, armor, levels, walking,
// the damage latch with its blink, and the swing.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"
#include "player/equipment_tables.h"
#include "player_fixture.h"
#include "shell/shell_globals.h"

namespace {

using player_fixture::new_game;
using player_fixture::sounds;

void control(std::initializer_list<int> keys = {}) {
  harness::set_keys(keys);
  player.getControl();
}

TEST(LevelUp, ThresholdIs199AndOneLevelPerCall) {
  const struct {
    int experience;
    bool gains;
    int experience_after;
  } cases[] = {{198, false, 198}, {199, true, 0}, {200, true, 0}, {350, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.experience);
    new_game();
    player.experience = c.experience;
    control();
    EXPECT_EQ(player.experience, c.experience_after);
    EXPECT_EQ(player.level, c.gains ? 2 : 1);
    EXPECT_EQ(player.maxhealth, c.gains ? 12 : 10);
    EXPECT_EQ(player.maxmana, c.gains ? 6 : 5);
    EXPECT_EQ(player.strength, c.gains ? 3 : 2);
    EXPECT_EQ(player.intelligence, c.gains ? 3 : 2);
    // Health and mana wait for the bonus choice.
    EXPECT_EQ(player.health, 10);
    EXPECT_EQ(player.mana, 5);
    EXPECT_EQ(level_up, c.gains);
    EXPECT_EQ(paused, c.gains);
    EXPECT_EQ(enter_down, c.gains);
    EXPECT_EQ(sounds("level_up.wav"), c.gains ? 1 : 0);
    EXPECT_EQ(player.exp_max, 200);
  }
}

TEST(LevelUp, APendingChoicePlaysNoSecondFanfare) {
  new_game();
  level_up = true;  // a level-up still waiting behind the inventory
  player.experience = 250;
  control();
  EXPECT_EQ(player.level, 2);
  EXPECT_EQ(sounds("level_up.wav"), 0);
}

TEST(DerivedValues, AccuracyAndEnduranceFollowTheLevel) {
  new_game();
  control();
  EXPECT_EQ(player.accuracy, 1);  // the start-up's 2 is replaced at once
  EXPECT_EQ(player.endurance, 1);
  player.level = 9;
  control();
  EXPECT_EQ(player.accuracy, 4);
  EXPECT_EQ(player.endurance, 9);
  player.health = -3;
  control();
  EXPECT_EQ(player.health, 0);
}

TEST(CombatValues, EveryIndexGivesItsRowAndAnUnknownIndexKeepsTheOldValues) {
  new_game();
  const int swords[][2] = {{2, 2}, {2, 3}, {3, 2}, {1, 6}, {3, 5}, {2, 7}, {1, 11}, {2, 8}};
  for (int i = 0; i < 8; i++) {
    inventory.wpn_id = i;
    control();
    EXPECT_EQ(player.swd_speed, swords[i][0]) << i;
    EXPECT_EQ(player.swd_atk, swords[i][1]) << i;
  }
  const int brangs[][2] = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}};
  for (int i = 0; i < 6; i++) {
    inventory.brang_id = i;
    control();
    EXPECT_EQ(player.brang_atk, brangs[i][0]) << i;
    EXPECT_EQ(player.brang_speed, brangs[i][1]) << i;
  }
  const int armors[] = {1, 2, 5, 3, 1, 4, 5};
  for (int i = 0; i < 7; i++) {
    inventory.armor_id = i;
    control();
    EXPECT_EQ(player.armor_def, armors[i]) << i;
  }
  // Indices only a hand-edited save game can bring.
  for (int bad : {-1, 8, 1000}) {
    inventory.wpn_id = bad;
    inventory.brang_id = bad;
    inventory.armor_id = bad;
    control({ALLEGRO_KEY_SPACE});
    EXPECT_EQ(player.swd_speed, 2);
    EXPECT_EQ(player.swd_atk, 8);
    EXPECT_EQ(player.brang_atk, 6);
    EXPECT_EQ(player.brang_speed, 4);
    EXPECT_EQ(player.armor_def, 5);
    EXPECT_EQ(player.health, 10);  // no swing cost without a row
    control();
  }
}

TEST(Armor, RegenerationPassesTheContainersEvery181Frames) {
  new_game();
  inventory.armor_id = 4;
  for (int i = 0; i < 180; i++) control();
  EXPECT_EQ(player.health, 10);
  control();
  EXPECT_EQ(player.health, 11);  // no cap at maxhealth
  for (int i = 0; i < 181; i++) control();
  EXPECT_EQ(player.health, 12);
}

TEST(Armor, BloodyArmorCanEndTheGameAtHealth1) {
  new_game();
  inventory.armor_id = 2;
  player.health = 1;
  for (int i = 0; i < 181; i++) control();
  EXPECT_EQ(player.health, 0);
}

TEST(Armor, TheTimerCountsOnlyUnderAnEffectAndIsShared) {
  new_game();
  inventory.armor_id = 2;
  for (int i = 0; i < 100; i++) control();
  inventory.armor_id = 0;  // an armor without effect: the count waits
  for (int i = 0; i < 500; i++) control();
  EXPECT_EQ(player.timer, 100);
  inventory.armor_id = 4;
  for (int i = 0; i < 80; i++) control();
  EXPECT_EQ(player.health, 10);
  control();  // the 181st counted frame, part of it under the other armor
  EXPECT_EQ(player.health, 11);
}

TEST(BloodSword, EverySwingCostsOneHealthAlsoAtOne) {
  new_game();
  inventory.wpn_id = 6;
  player.health = 1;
  control({ALLEGRO_KEY_SPACE});
  EXPECT_TRUE(player.attack);
  EXPECT_EQ(player.health, 0);
  EXPECT_EQ(player.swd_atk, 11);

  new_game();
  inventory.wpn_id = 6;
  for (int swing = 1; swing <= 3; swing++) {
    control({ALLEGRO_KEY_SPACE});
    while (player.attack) control();
  }
  EXPECT_EQ(player.health, 7);
}

TEST(Walking, ArrowsInTheOrderLeftRightUpDown) {
  const struct {
    const char* what;
    std::vector<int> keys;
    float dx, dy;
    int facing;
  } cases[] = {
      {"left and right cancel, facing right",
       {ALLEGRO_KEY_LEFT, ALLEGRO_KEY_RIGHT},
       0,
       0,
       facing_right},
      {"left and up move both axes, facing up",
       {ALLEGRO_KEY_LEFT, ALLEGRO_KEY_UP},
       -2,
       -2,
       facing_up},
      {"up and down cancel, facing down", {ALLEGRO_KEY_UP, ALLEGRO_KEY_DOWN}, 0, 0, facing_down},
      {"right and down", {ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_DOWN}, 2, 2, facing_down},
      {"left alone", {ALLEGRO_KEY_LEFT}, -2, 0, facing_left},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    new_game();
    for (int i = 0; i < 7; i++) {
      harness::set_keys({});
      for (int k : c.keys) keyboard_state_set(&kbstate, k, true);
      player.getControl();
    }
    EXPECT_FLOAT_EQ(player.x, 2400 + 7 * c.dx);
    EXPECT_FLOAT_EQ(player.y, 2400 + 7 * c.dy);
    EXPECT_EQ(player.sprite_direction, c.facing);
    EXPECT_EQ(player.frame, 1);  // the walk animation runs: a column every 7 calls
  }
}

TEST(Walking, StandingShowsColumn1FacingLeftAnd0Otherwise) {
  for (int key : {ALLEGRO_KEY_LEFT, ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_UP, ALLEGRO_KEY_DOWN}) {
    new_game();
    for (int i = 0; i < 16; i++) control({key});  // walk into column 2
    control();
    EXPECT_EQ(player.frame, key == ALLEGRO_KEY_LEFT ? 1 : 0) << key;
  }
}

TEST(Walking, NoStepWhileAnAttackRuns) {
  new_game();
  control({ALLEGRO_KEY_SPACE});
  control({ALLEGRO_KEY_SPACE, ALLEGRO_KEY_RIGHT});
  EXPECT_FLOAT_EQ(player.x, 2400);
  EXPECT_EQ(player.sprite_direction, facing_down);
}

// Calls from the SPACE press until the swing has ended.
int swing_calls() {
  control({ALLEGRO_KEY_SPACE});
  int calls = 1;
  while (player.attack && calls < 100) {
    control({ALLEGRO_KEY_SPACE});
    calls++;
  }
  return calls;
}

TEST(Swing, LengthFollowsAccuracyAndSwordSpeed) {
  const struct {
    int level, wpn_id, calls;
  } cases[] = {
      {1, 0, 16},  // 4 steps of 4 calls
      {9, 2, 4},   // accuracy 4 + speed 3: one call a step
      {1, 3, 20},  // speed 1: 5 calls a step
      {3, 0, 12},  // accuracy 2
  };
  for (const auto& c : cases) {
    new_game();
    player.level = c.level;
    inventory.wpn_id = c.wpn_id;
    control();  // the derived values of this level
    EXPECT_EQ(swing_calls(), c.calls) << c.level << " " << c.wpn_id;
  }
}

TEST(Swing, HeldSpaceSwingsOnceAndAgainAfterARelease) {
  new_game();
  EXPECT_EQ(swing_calls(), 16);
  for (int i = 0; i < 30; i++) control({ALLEGRO_KEY_SPACE});
  EXPECT_FALSE(player.attack);
  control();
  control({ALLEGRO_KEY_SPACE});
  EXPECT_TRUE(player.attack);
}

TEST(Swing, SpaceHeldThroughALaunchSwingsWhenItEnds) {
  new_game();
  player.attack = player.brang_attack = true;  // a throw has just started
  int calls = 0;
  while (player.attack && calls < 100) {
    control({ALLEGRO_KEY_SPACE});
    calls++;
  }
  EXPECT_EQ(calls, 16);  // a launch steps every 4 calls from column 0
  EXPECT_FALSE(player.attack_key_down);
  control({ALLEGRO_KEY_SPACE});
  EXPECT_TRUE(player.attack);
  EXPECT_FALSE(player.brang_attack);
}

TEST(DamageLatch, ClearsOnThe61stCallAndTheBlinkIdlesOneCallLater) {
  new_game();
  player.damage_taken = true;  // a hazard in this frame's drawing pass
  std::vector<int> blink;
  int cleared_at = 0;
  for (int call = 1; call <= 62; call++) {
    control();
    blink.push_back(player.damaged_frame);
    if (!player.damage_taken && cleared_at == 0) cleared_at = call;
  }
  EXPECT_EQ(cleared_at, 61);
  const std::vector<int> first15 = {-1, -1, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4};
  EXPECT_EQ(std::vector<int>(blink.begin(), blink.begin() + 15), first15);
  EXPECT_EQ(blink[59], 4);
  EXPECT_EQ(blink[60], 4);           // the 61st call clears the latch after the blink step
  EXPECT_EQ(blink[61], -1);          // and the 62nd idles the blink
  EXPECT_EQ(sounds("hurt.wav"), 3);  // each call that finds the blink at cell 1
}

TEST(DamageLatch, AHitJustAfterTheClearingKeepsTheBlinkAt4) {
  new_game();
  player.damage_taken = true;
  for (int i = 0; i < 61; i++) control();
  player.damage_taken = true;  // hit again before the blink went idle
  for (int i = 0; i < 61; i++) {
    control();
    EXPECT_EQ(player.damaged_frame, 4);
  }
  control();
  EXPECT_EQ(player.damaged_frame, -1);
  EXPECT_EQ(sounds("hurt.wav"), 3);
}

}  // namespace
