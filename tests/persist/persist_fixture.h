#pragma once
// Every persist test runs in its own empty directory, so the files it writes
// never touch the game's folder or another suite running at the same time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "harness/harness.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"

namespace persist_test {

inline void write_text(const std::string& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

inline std::string read_text(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline bool exists(const std::string& file) { return access(file.c_str(), F_OK) == 0; }

// What one run of a script printed on the two streams.
struct run_output {
  int result;
  std::string out;
  std::string err;
};

inline run_output run_file(const char* file) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int result = app.loadLuaScript(file);
  run_output r{result, "", ""};
  r.out = testing::internal::GetCapturedStdout();
  r.err = testing::internal::GetCapturedStderr();
  return r;
}

// True when `err` is exactly one error line.
inline bool one_error_line(const std::string& err) {
  return err.rfind("-- ", 0) == 0 && err.find('\n') == err.size() - 1;
}

inline run_output run_script(const std::string& text) {
  write_text("script.lua", text);
  return run_file("script.lua");
}

// True when the real interpreter is on this machine.
inline bool have_lua_interpreter() { return std::system("command -v lua5.4 >/dev/null 2>&1") == 0; }

// The locale most desktops run in, made from the distribution's locale
// sources into `folder` (a fresh machine has none compiled), and set for the
// whole process as the message-box library sets the player's. Put back to
// "C" when it ends.
class collating_locale {
 public:
  explicit collating_locale(const std::string& folder) {
    const std::string make =
        "localedef -i en_US -f UTF-8 '" + folder + "/en_US.UTF-8' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) return;
    setenv("LOCPATH", folder.c_str(), 1);
    set = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~collating_locale() {
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
  }
  collating_locale(const collating_locale&) = delete;
  collating_locale& operator=(const collating_locale&) = delete;
  // True while the process's locale sorts "a" before "B", as "C" does not.
  static bool collates() { return std::strcoll("a", "B") < 0; }
  static constexpr const char* name = "en_US.UTF-8";
  bool set = false;
};

class in_temp_dir : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.emplace("persist");
    ASSERT_TRUE(folder->entered());
    dir = folder->path();
    harness::reset();
    player.maxhealth = 10;
    player.health = 10;
  }
  void TearDown() override { folder.reset(); }
  std::optional<harness::temp_dir> folder;
  std::string dir;
};

}  // namespace persist_test
