#pragma once
// Drives whole frames of the real game loop without a window: the pictures
// are memory bitmaps, the screen is a 480 x 270 memory bitmap, the keyboard
// is scripted frame by frame, nothing sleeps and every message box is answered
// from a queue.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

namespace harness {

// What the platform seams saw since the last reset.
struct record {
  std::vector<std::string> boxes;     // titles of the message boxes shown
  std::vector<std::string> headings;  // and their headings, in the same order
  std::vector<std::string> sounds;    // effect files started
  int flips = 0;
  double rested = 0;  // seconds the game asked to sleep
  int relaunches = 0;
};

extern record seen;
extern std::deque<int> box_answers;    // answers for the next boxes; 0 (No) when empty
extern std::deque<int> window_events;  // event types the next polls take
extern std::time_t clock_now;          // what the clock says
extern ALLEGRO_BITMAP* screen;         // the memory bitmap every frame draws on

// Once per test program: Allegro without a display, the assets from the
// game's folder, the screen bitmap and the scripted seams.
void init();

// Every global back to its program-start value, the records cleared, the
// keyboard released, the music voice free. Does not run the start-up.
void reset();

// The start values of the start-up (the high-score script included) and the
// first floor, as `run` makes them before its first frame.
void start_game();

// The keys held from now on: the tail's keyboard read of each later frame
// returns them.
void hold(std::initializer_list<int> keys);
void hold(const std::vector<int>& keys);
// Sets this frame's snapshot directly (for calling one handler by itself).
void set_keys(std::initializer_list<int> keys);
void set_keys(const std::vector<int>& keys);

// One frame: the drawing pass then the logic pass with its tail.
void frame();
void frames(int n);

// Pixel of the screen as 8-bit red, green, blue.
struct rgb {
  int r, g, b;
};
rgb pixel(int x, int y);

// Every pixel of a bitmap (the screen, a memory bitmap or the window's back
// buffer), row by row, each as ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE: the bytes
// red, green, blue, alpha in memory. For comparing whole pictures.
using picture = std::vector<std::uint32_t>;
picture grab(ALLEGRO_BITMAP* bitmap);

// Writes the screen to a PNG (for a person to look at).
void save_screen(const char* file);
// Writes the screen to the PNG `name` in the build's artefact folder (made
// when missing), where every picture of the tests is kept.
void save_artefact(const char* name);

// A fresh empty folder under /tmp, entered for its lifetime, so files a test
// writes or deletes never touch the game's folder or another suite running
// at the same time. The assets are loaded already, so nothing is missed.
class temp_dir {
 public:
  explicit temp_dir(const char* tag);  // the folder is /tmp/keldrum_<tag>_XXXXXX
  ~temp_dir();                         // back where it was, the folder removed
  temp_dir(const temp_dir&) = delete;
  temp_dir& operator=(const temp_dir&) = delete;
  bool entered() const { return entered_; }
  const std::string& path() const { return path_; }

 private:
  std::string here_;
  std::string path_;
  bool entered_ = false;
};

// Runs a body inside a fresh temp_dir.
template <class F>
void in_temp_dir(const char* tag, F body) {
  temp_dir dir(tag);
  ASSERT_TRUE(dir.entered()) << dir.path();
  body();
}

}  // namespace harness
