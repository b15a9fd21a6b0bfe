// The high-score file: a comment and two calls of the script functions.
#include <string>

#include "persist/atomic_file.h"
#include "persist/file_names.h"
#include "persist/persist_globals.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"

namespace {

// A name between double quotes, so the script reads back the same name.
// Typed names are capital letters only; the escapes serve edited files.
std::string quoted(const std::string& name) {
  std::string q = "\"";
  for (char c : name) {
    if (c == '"' || c == '\\' || c == '\n') {
      q += '\\';  // before a line end this is the script's own escaped newline
      q += c;
    } else if (c == '\r') {
      q += "\\r";  // a bare carriage return would end the script's string
    } else {
      q += c;
    }
  }
  return q + "\"";
}

std::string hiscores_text() {
  std::string t = "-- Do not remove this file!\n";
  t += "set_scores(";
  for (int i = 0; i < 10; i++) t += (i ? "," : "") + obj_player::inttostring(hiscores[i]);
  t += ")\nset_names(";
  for (int i = 0; i < 10; i++) t += (i ? "," : "") + quoted(name_hiscores[i]);
  t += ")\n";
  return t;
}

}  // namespace

void obj_main::writeHiscores() {
  // Replaced whole: a failed write keeps the old table instead of losing it.
  replace_file_atomically(hiscores_file, hiscores_text());
}
