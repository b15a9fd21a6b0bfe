#pragma once
// The window keeps the game's 480 x 270 picture whatever size the player
// gives it. At the start size every frame draws straight on the back buffer
// and the flip presents it as drawn; at any other size the frames draw on one
// 480 x 270 bitmap of the display, which each flip lays on the window scaled
// by the largest whole factor that fits (nearest neighbour, centred, black
// bars), or shrunk to fit when the window is smaller than the picture. Every
// scene, fade and wait flips through here, so all of them scale alike.
#include <allegro5/allegro.h>

// Where the picture lies in a window: its top-left corner and drawn size.
struct window_rect {
  int x, y, w, h;
};

class obj_window {
 public:
  static constexpr int picture_w = 480, picture_h = 270;

  ALLEGRO_DISPLAY* display = nullptr;  // the game's window, handed over by the start-up
  ALLEGRO_BITMAP* canvas = nullptr;    // made at the first size off the start one, then kept
  bool scaled = false;                 // the frames draw on the canvas
  window_rect shown{0, 0, picture_w, picture_h};
  bool bars = false;  // the picture leaves part of the window to paint black

  // The place of the picture in a window of that size (pure, for tests).
  static window_rect fit(int window_w, int window_h);

  // Takes the window once its events reach the game's queue, and lays the
  // picture out from the window's real size: a size set before that (a
  // window manager that sizes the window as it opens) sent its resize event
  // to no queue, so waiting for the event would leave the picture unscaled.
  void open(ALLEGRO_DISPLAY* d);
  // After the window's resize event: the new size acknowledged and the
  // target of the next frames chosen.
  void resized();
  // Presents the finished frame; at the start size that is the flip alone.
  void present();
  // Before the display goes: the canvas is one of its bitmaps, and the
  // window is forgotten.
  void release();
};

extern obj_window game_window;
