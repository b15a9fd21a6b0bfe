// A driver for compilers without libFuzzer: replays the files named on the
// command line, or runs a bounded number of inputs made by mutating a few
// seeds of both script formats. The same target runs under libFuzzer too.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "persist/script_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

const char* const seeds[] = {
    "-- Do not remove this file!\nset_scores(900,700,500,0,0,0,0,0,0,0)\n"
    "set_names(\"ANN\",\"BEN\",\"CID\",\"\",\"\",\"\",\"\",\"\",\"\",\"\")\n",
    "player_max_hp = 10\nplayer_hp = 10\ninventory_index = { }\ninventory_index[1] = 1\n"
    "_floor = 2\nget_player_status(player_max_hp,player_hp,1,1,1,1,1,1,-5)\n"
    "for i = 1, 21 do\n  set_inventory(i,inventory_index[i])\nend\nequip(0,0,0,4)\n"
    "set_floor(_floor)\n-- end of file",
    "while true do end",
    "local s = 'x' while true do s = s .. s end",
    "local t = {} for i = 1, 1e9 do t[i] = {} end",
    "set_names(\"a\\\"b\\\\c\\\nd\", 12, 1.5, {}, nil)",
    "\x1bLua",
};

const char* const tokens[] = {
    "set_inventory(",
    "set_floor(",
    "get_player_status(",
    "equip(",
    "set_scores(",
    "set_names(",
    ")",
    "(",
    ",",
    "{",
    "}",
    "[",
    "]",
    "=",
    "..",
    "\"",
    "'",
    "\\",
    "\n",
    "for i = 1, 21 do ",
    "end ",
    "while true do ",
    "function f() ",
    "return ",
    "local ",
    "1e308",
    "-2147483648",
    "4294967296",
    "0x7fffffff",
    "nil",
    "...",
    "[[",
    "]]",
    "--[[",
    "goto l ",
    "::l::",
    "#",
    "~",
    "//",
    "^",
    "<<",
    "f() ",
};

std::string mutate(std::mt19937& rng, std::string s) {
  const int steps = 1 + static_cast<int>(rng() % 8);
  for (int i = 0; i < steps; i++) {
    const std::size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
    switch (rng() % 5) {
      case 0:  // a random byte
        s.insert(at, 1, static_cast<char>(rng()));
        break;
      case 1:  // a token of the language or the formats
        s.insert(at, tokens[rng() % (sizeof tokens / sizeof *tokens)]);
        break;
      case 2:  // a cut
        if (!s.empty()) s.erase(at < s.size() ? at : s.size() - 1, 1 + rng() % 16);
        break;
      case 3:  // a repeat, up to the largest file the game reads
        if (!s.empty() && s.size() < script_file_cap) s.insert(at, s.substr(rng() % s.size(), 64));
        break;
      default:  // a flipped bit
        if (!s.empty()) s[rng() % s.size()] ^= static_cast<char>(1 << (rng() % 8));
        break;
    }
  }
  return s;
}

void run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

}  // namespace

// fuzz_lua_bridge [FILE...]        replays the files
// fuzz_lua_bridge -runs=N -seed=S  N generated inputs (default 2000, seed 1)
int main(int argc, char** argv) {
  long runs = 2000;
  unsigned seed = 1;
  std::vector<std::string> files;
  for (int i = 1; i < argc; i++) {
    const std::string a = argv[i];
    if (a.rfind("-runs=", 0) == 0) {
      runs = std::atol(a.c_str() + 6);
    } else if (a.rfind("-seed=", 0) == 0) {
      seed = static_cast<unsigned>(std::atol(a.c_str() + 6));
    } else if (a[0] != '-') {
      files.push_back(a);
    }
  }
  if (!files.empty()) {
    for (const std::string& f : files) {
      std::ifstream in(f, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      run(text.str());
    }
    return 0;
  }
  // Every broken input prints its error line; keep only the verdict.
  const int err = dup(STDERR_FILENO);
  const int null_fd = open("/dev/null", O_WRONLY);
  if (null_fd >= 0) dup2(null_fd, STDERR_FILENO);
  std::mt19937 rng(seed);
  for (const char* s : seeds) run(s);
  for (long i = 0; i < runs; i++) {
    std::string input = seeds[rng() % (sizeof seeds / sizeof *seeds)];
    if (rng() % 4 == 0) input.clear();
    run(mutate(rng, input));
  }
  if (err >= 0) dup2(err, STDERR_FILENO);
  std::fprintf(stderr, "fuzz_lua_bridge: %ld generated inputs, no crash\n", runs);
  return 0;
}
