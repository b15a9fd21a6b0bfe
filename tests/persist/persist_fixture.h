#pragma once
// Every persist test runs in its own empty directory, so the files it writes
// never touch the game's folder or another suite running at the same time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

inline run_output run_script(const std::string& text) {
  write_text("script.lua", text);
  return run_file("script.lua");
}

// True when the real interpreter is on this machine.
inline bool have_lua_interpreter() { return std::system("command -v lua5.4 >/dev/null 2>&1") == 0; }

class in_temp_dir : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/keldrum_persist_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    ASSERT_EQ(chdir(dir.c_str()), 0);
    harness::reset();
    player.maxhealth = 10;
    player.health = 10;
  }
  void TearDown() override {
    EXPECT_EQ(chdir(KELDRUM_GAME_DIR), 0);
    std::error_code ec;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
};

}  // namespace persist_test
