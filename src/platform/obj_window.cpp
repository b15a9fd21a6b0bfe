#include "platform/obj_window.h"

#include <algorithm>
#include <cmath>

obj_window game_window;

window_rect obj_window::fit(int window_w, int window_h) {
  if (window_w < 1 || window_h < 1) return {0, 0, 0, 0};  // minimised: nothing to show
  const int factor = std::min(window_w / picture_w, window_h / picture_h);
  int w, h;
  if (factor >= 1) {
    w = picture_w * factor;
    h = picture_h * factor;
  } else {
    // Smaller than the picture: the whole of it, shrunk, keeping its shape.
    const double s = std::min(static_cast<double>(window_w) / picture_w,
                              static_cast<double>(window_h) / picture_h);
    w = std::max(1, static_cast<int>(std::lround(picture_w * s)));
    h = std::max(1, static_cast<int>(std::lround(picture_h * s)));
  }
  return {(window_w - w) / 2, (window_h - h) / 2, w, h};
}

void obj_window::open(ALLEGRO_DISPLAY* d) {
  display = d;
  resized();  // the acknowledgement reads the size the window really has
}

void obj_window::resized() {
  ALLEGRO_DISPLAY* d = display;
  if (!d) return;
  al_acknowledge_resize(d);
  const int w = al_get_display_width(d), h = al_get_display_height(d);
  shown = fit(w, h);
  bars = shown.w != w || shown.h != h;
  const bool start_size = w == picture_w && h == picture_h;
  if (!start_size && !canvas) {
    // One video bitmap in the back buffer's format, so the picture drawn on
    // it is the one the window would have shown. Magnified by nearest
    // neighbour (crisp pixels); shrunk smoothly, where pixels must merge.
    const int flags = al_get_new_bitmap_flags(), format = al_get_new_bitmap_format();
    al_set_new_bitmap_flags(ALLEGRO_VIDEO_BITMAP | ALLEGRO_MIN_LINEAR);
    al_set_new_bitmap_format(al_get_bitmap_format(al_get_backbuffer(d)));
    canvas = al_create_bitmap(picture_w, picture_h);
    al_set_new_bitmap_flags(flags);
    al_set_new_bitmap_format(format);
    if (canvas) {
      al_set_target_bitmap(canvas);
      al_clear_to_color(al_map_rgb(0, 0, 0));
    }
  }
  // Without a canvas the picture stays unscaled in the corner: still a game.
  scaled = !start_size && canvas;
  al_set_target_bitmap(scaled ? canvas : al_get_backbuffer(d));
}

void obj_window::present() {
  if (!scaled) {
    al_flip_display();
    return;
  }
  ALLEGRO_STATE saved;
  al_store_state(&saved, ALLEGRO_STATE_TARGET_BITMAP | ALLEGRO_STATE_BLENDER);
  al_set_target_backbuffer(display);
  if (bars) al_clear_to_color(al_map_rgb(0, 0, 0));
  // A plain copy: the canvas's alpha must not let the bars through.
  al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);
  al_draw_scaled_bitmap(canvas, 0, 0, picture_w, picture_h, static_cast<float>(shown.x),
                        static_cast<float>(shown.y), static_cast<float>(shown.w),
                        static_cast<float>(shown.h), 0);
  al_flip_display();
  al_restore_state(&saved);
}

void obj_window::release() {
  display = nullptr;
  if (!canvas) return;
  if (al_get_target_bitmap() == canvas) {
    ALLEGRO_DISPLAY* d = al_get_current_display();
    if (d)
      al_set_target_backbuffer(d);
    else
      al_set_target_bitmap(nullptr);
  }
  al_destroy_bitmap(canvas);
  canvas = nullptr;
  scaled = false;
}
