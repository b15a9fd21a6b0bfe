#pragma once
// What the monster and the prop fixtures share: a fresh game with the camera
// at the origin and the weapons at rest far out of reach, and the count of
// sounds started.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "harness/harness.h"
#include "player/obj_boomerang.h"
#include "player/obj_magic.h"
#include "world/obj_camera.h"

class quiet_world : public ::testing::Test {
 protected:
  static void weapons_at_rest() {
    camera.x = camera.y = 0;
    brang.off = magic.off = true;
    brang.x = brang.y = magic.x = magic.y = -1000;
  }

  // How often a sound was started since the last call.
  static int sounds_since(std::size_t& mark, const std::string& file) {
    int n = 0;
    for (; mark < harness::seen.sounds.size(); mark++) n += harness::seen.sounds[mark] == file;
    return n;
  }
};
