#pragma once
// The application object: no fields, one instance `app`, carrying the
// operations of the shell, the world and the save game.
#include <allegro5/allegro.h>

#include <lua.hpp>

class obj_main {
 public:
  // Start-up, frame loop and shutdown.
  int run();
  int allegro_init();
  void destroy();
  // What a run starts from, set before the media library starts: a new
  // game's player, inventory, floor and camera, the weapons and drops at
  // rest, and the high-score table read from its file.
  void start_values();
  void drawScene();  // the drawing pass of one frame
  void MainLoop();   // the logic pass of one frame, ending with its tail
  void get_window_event();
  void quit_question();
  void frame_tail();

  // Scene blocks of the two passes (each scene in its own file).
  void draw_splash();
  void draw_title();
  void logic_title();
  void draw_story();
  void logic_story();
  void draw_floor_passed();
  void logic_floor_passed();
  void draw_final();
  void logic_final();
  void draw_ending();
  void logic_ending();
  void draw_ending2();
  void logic_ending2();
  void draw_credits();
  void logic_credits();
  void draw_hiscores();
  void logic_hiscores();
  void draw_letter();
  void draw_game();
  void logic_game();

  // Floor generation and map.
  void generate_gencode();
  void generate_keldrum();
  void generate__floor();
  void draw_map_and_collide(ALLEGRO_BITMAP* bitmap);
  void gen__floor();

  // Save game and high scores.
  int loadLuaScript(const char* file);
  void report_errors(lua_State* L, int status);
  void writeSaveFile();
  void writeHiscores();
  void reindex(int begin);
  void insert_hiscore();  // the first-frame insertion of the high-score screen
};

extern obj_main app;
