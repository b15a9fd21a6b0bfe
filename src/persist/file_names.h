#pragma once
// The game's two files, in its working directory.
constexpr const char* save_game_file = "savedgame.sav";
constexpr const char* hiscores_file = "hiscores.lua";
