#include "bot.h"

#include <allegro5/allegro.h>

#include <cmath>
#include <cstdlib>
#include <deque>

#include "objects/exploder.h"
#include "objects/item_brick.h"
#include "objects/obj_enemy_bat.h"
#include "objects/obj_enemy_eye.h"
#include "objects/obj_enemy_mage.h"
#include "objects/obj_enemy_slime.h"
#include "player/obj_player.h"
#include "shell/shell_globals.h"
#include "world/world_globals.h"

namespace bot {
namespace {

std::vector<tile> route;
int swing_phase = 0;
float last_x = -1, last_y = -1;
int stalls = 0;  // half-second windows without progress
long ticks = 0;
int detour = 0;  // frames left of a sidestep out of a deadlock
int detour_key = 0;
unsigned detour_count = 0;

bool walkable(int x, int y) {
  return x >= 1 && y >= 1 && x <= map_window && y <= map_window && keldrum[x][y] == tile_walkable;
}

// An active obstacle on the tile: an intact brick or an armed bomb (or one
// still exploding, which must be waited out).
bool obstacle_on(tile t, bool* exploding) {
  *exploding = false;
  for (int i = 0; i < amounts[0] && i < bricks_pool; i++)
    if (!bricks[i].destroyed && bricks[i].x == t.x && bricks[i].y == t.y) return true;
  for (int i = 0; i < amounts[4] && i < bombs_pool; i++) {
    if (bombs[i].x != t.x || bombs[i].y != t.y) continue;
    if (!bombs[i].destroyed) return true;
    if (bombs[i].frame < 5) {
      *exploding = true;
      return true;
    }
  }
  return false;
}

// The facing from which a sword stroke reaches the W x W box at (x, y), or -1:
// the reach and the strip beside the player on the side it faces.
int strike_facing(float x, float y, float w) {
  const float px = player.x, py = player.y;
  if (!(x < px + 32 && px - 16 < x + w && y < py + 32 && py - 16 < y + w)) return -1;
  if (y + w - 2 < py && x < px + 12 && px < x + w - 4) return facing_up;
  if (py + 16 < y + 2 && x < px + 12 && px < x + w - 4) return facing_down;
  if (x + w - 2 < px && y < py + 12 && py < y + w - 4) return facing_left;
  if (px + 16 < x + 2 && y < py + 12 && py < y + w - 4) return facing_right;
  return -1;
}

// Whether the W x W box at (x, y) touches the hero (the box grown by 2 px on
// every side): a swing while touching hits it, whatever the facing.
bool touching(float x, float y, float w) {
  return x - 2 < player.x + 16 && player.x < x + w + 2 && y - 2 < player.y + 16 &&
         player.y < y + w + 2;
}

// A living active monster that a stroke can reach now: the facing to strike,
// or 4 when it touches the hero (any facing will do).
int monster_in_reach() {
  int f = -1;
  for (int i = 0; i <= amounts[2] && i < slimes_pool && f < 0; i++)
    if (!slimes[i].destroyed && touching(slimes[i].x, slimes[i].y, 16)) f = 4;
  for (int i = 0; i <= amounts[3] && i < bats_pool && f < 0; i++)
    if (!bats[i].destroyed && touching(bats[i].x, bats[i].y, 16)) f = 4;
  for (int i = 0; i < eyes_pool && f < 0 && _floor == 10; i++)
    if (!eyes[i].destroyed && touching(eyes[i].x, eyes[i].y, 48)) f = 4;
  for (int i = 0; i <= amounts[2] && i < slimes_pool && f < 0; i++)
    if (!slimes[i].destroyed) f = strike_facing(slimes[i].x, slimes[i].y, 16);
  for (int i = 0; i <= amounts[3] && i < bats_pool && f < 0; i++)
    if (!bats[i].destroyed) f = strike_facing(bats[i].x, bats[i].y, 16);
  for (int i = 0; i <= amounts[5] && i < mages_pool && f < 0; i++)
    if (!mages[i].destroyed) f = strike_facing(mages[i].x, mages[i].y, 16);
  if (_floor == 10)
    for (int i = 0; i < eyes_pool && f < 0; i++)
      if (!eyes[i].destroyed) f = strike_facing(eyes[i].x, eyes[i].y, 48);
  return f;
}

void attack_facing(int facing, std::vector<int>& keys);

// A living active monster close to the player: its centre, if any.
bool monster_near(float* mx, float* my, float reach) {
  const float px = player.x + 8, py = player.y + 8;
  float best = reach;
  bool found = false;
  auto consider = [&](float cx, float cy) {
    float d = std::hypot(cx - px, cy - py);
    if (d < best) {
      best = d;
      *mx = cx;
      *my = cy;
      found = true;
    }
  };
  for (int i = 0; i <= amounts[2] && i < slimes_pool; i++)
    if (!slimes[i].destroyed) consider(slimes[i].x + 8, slimes[i].y + 8);
  for (int i = 0; i <= amounts[3] && i < bats_pool; i++)
    if (!bats[i].destroyed) consider(bats[i].x + 8, bats[i].y + 8);
  for (int i = 0; i <= amounts[5] && i < mages_pool; i++)
    if (!mages[i].destroyed) consider(mages[i].x + 8, mages[i].y + 8);
  if (_floor == 10)
    for (auto& e : eyes)
      if (!e.destroyed) consider(e.x + 24, e.y + 24);
  return found;
}

int facing_key(float dx, float dy) {
  if (std::fabs(dx) >= std::fabs(dy)) return dx > 0 ? ALLEGRO_KEY_RIGHT : ALLEGRO_KEY_LEFT;
  return dy > 0 ? ALLEGRO_KEY_DOWN : ALLEGRO_KEY_UP;
}

int facing_of(int key) {
  switch (key) {
    case ALLEGRO_KEY_RIGHT:
      return facing_right;
    case ALLEGRO_KEY_LEFT:
      return facing_left;
    case ALLEGRO_KEY_UP:
      return facing_up;
    default:
      return facing_down;
  }
}

int key_of(int facing) {
  switch (facing) {
    case facing_right:
      return ALLEGRO_KEY_RIGHT;
    case facing_left:
      return ALLEGRO_KEY_LEFT;
    case facing_up:
      return ALLEGRO_KEY_UP;
    default:
      return ALLEGRO_KEY_DOWN;
  }
}

// Turn towards the thing (one frame of the arrow) and swing at it: SPACE is
// pressed on alternate frames so each press is a new one.
void attack_towards(float dx, float dy, std::vector<int>& keys) {
  attack_facing(facing_of(facing_key(dx, dy)), keys);
}

void attack_facing(int facing, std::vector<int>& keys) {
  int k = key_of(facing);
  if (player.sprite_direction != facing && !player.attack) {
    keys.push_back(k);
    return;
  }
  if (++swing_phase % 2) keys.push_back(ALLEGRO_KEY_SPACE);
}

}  // namespace

std::vector<tile> path(tile from, tile to, bool through_rock) {
  static int came[map_window + 1][map_window + 1];
  auto inside = [](tile t) {
    return t.x >= 1 && t.y >= 1 && t.x <= map_window && t.y <= map_window;
  };
  if (!inside(from) || !inside(to)) return {};
  for (auto& col : came)
    for (int& c : col) c = -1;
  std::deque<tile> open{from};
  came[from.x][from.y] = from.x * 1000 + from.y;
  const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
  while (!open.empty()) {
    tile t = open.front();
    open.pop_front();
    if (t.x == to.x && t.y == to.y) break;
    for (int d = 0; d < 4; d++) {
      tile n{t.x + dx[d], t.y + dy[d]};
      if (n.x < 1 || n.y < 1 || n.x > map_window || n.y > map_window) continue;
      if ((!through_rock && !walkable(n.x, n.y)) || came[n.x][n.y] != -1) continue;
      came[n.x][n.y] = t.x * 1000 + t.y;
      open.push_back(n);
    }
  }
  std::vector<tile> out;
  if (came[to.x][to.y] == -1 || (!through_rock && !walkable(to.x, to.y))) {
    // Unreachable (a guardian eye hovers over rock): go to the reachable
    // tile nearest to it instead, where it will come to the hero.
    tile best{-1, -1};
    int bd = 1 << 30;
    for (int x = 1; x <= map_window; x++)
      for (int y = 1; y <= map_window; y++) {
        if (came[x][y] == -1) continue;
        int d = std::abs(x - to.x) + std::abs(y - to.y);
        if (d < bd) {
          bd = d;
          best = {x, y};
        }
      }
    if (best.x < 0 || (best.x == to.x && best.y == to.y)) return out;
    // Shut in a pocket of rock (a guardian eye can shove the hero through a
    // wall, whose pushes only hold on the 2-pixel grid): walk through the rock,
    // which does not push a box that is deep inside it.
    if (best.x == from.x && best.y == from.y && !through_rock) return path(from, to, true);
    to = best;
  }
  for (tile t = to;;) {
    out.insert(out.begin(), t);
    if (t.x == from.x && t.y == from.y) break;
    int c = came[t.x][t.y];
    t = {c / 1000, c % 1000};
  }
  return out;
}

tile player_tile() {
  return {static_cast<int>(player.x + 8) / 16, static_cast<int>(player.y + 8) / 16};
}

void reset() {
  stalls = detour = swing_phase = 0;
  ticks = 0;
  detour_count = 0;
  last_x = last_y = -1;
  route.clear();
}

bool step_towards(tile goal, std::vector<int>& keys) {
  keys.clear();
  const tile here = player_tile();
  if (here.x == goal.x && here.y == goal.y && player.x == goal.x * 16 && player.y == goal.y * 16)
    return false;

  int strike = monster_in_reach();
  if (strike == 4) {
    if (++swing_phase % 2) keys.push_back(ALLEGRO_KEY_SPACE);
    return true;
  }
  if (strike >= 0) {
    attack_facing(strike, keys);
    return true;
  }
  // Progress is judged over half-second windows: a hero shoved back and
  // forth by a monster changes position every frame without getting on.
  if (++ticks % 30 == 0) {
    if (std::fabs(player.x - last_x) + std::fabs(player.y - last_y) < 6)
      stalls++;
    else
      stalls = 0;
    last_x = player.x;
    last_y = player.y;
  }
  float mx, my;
  // A monster pinned against a diagonal corner of the hero blocks the way
  // without standing in any sword strip: a swing while touching hits it.
  if (stalls >= 1 && stalls < 3 && monster_near(&mx, &my, 28)) {
    if (++swing_phase % 2) keys.push_back(ALLEGRO_KEY_SPACE);
    return true;
  }
  if (stalls >= 3 && detour == 0) {
    static const int sides[] = {ALLEGRO_KEY_LEFT, ALLEGRO_KEY_UP, ALLEGRO_KEY_RIGHT,
                                ALLEGRO_KEY_DOWN};
    detour_key = sides[detour_count++ % 4];
    detour = 16;
    stalls = 0;
    route.clear();
  }
  if (detour > 0) {
    detour--;
    keys.push_back(detour_key);
    return true;
  }
  if (player.attack) return true;  // walking waits for the swing to end

  // The route is searched afresh every frame from the tile under the hero's
  // centre, so pushes and sidesteps never leave it following a stale one.
  route = path(here, goal);
  if (route.size() < 2) {
    // On the goal's tile: square up on it.
    route = {here, here};
  }
  tile next = route[1];
  const float tx = next.x * 16.0f, ty = next.y * 16.0f;
  bool exploding;
  if (obstacle_on(next, &exploding)) {
    // Face what blocks and break it or set it off; a bomb going off is
    // waited out. Pushes may leave the hero 2 px off the grid: the stroke
    // still reaches.
    if (!exploding) attack_towards(tx - here.x * 16.0f, ty - here.y * 16.0f, keys);
    return true;
  }
  const float gx = next.x * 16.0f, gy = next.y * 16.0f;
  // Move on one axis at a time, the one across the corridor first, so the
  // box never clips a corner.
  const bool along_x = next.y == here.y && next.x != here.x;
  if (along_x) {
    if (player.y != gy)
      keys.push_back(player.y < gy ? ALLEGRO_KEY_DOWN : ALLEGRO_KEY_UP);
    else if (player.x != gx)
      keys.push_back(player.x < gx ? ALLEGRO_KEY_RIGHT : ALLEGRO_KEY_LEFT);
  } else {
    if (player.x != gx)
      keys.push_back(player.x < gx ? ALLEGRO_KEY_RIGHT : ALLEGRO_KEY_LEFT);
    else if (player.y != gy)
      keys.push_back(player.y < gy ? ALLEGRO_KEY_DOWN : ALLEGRO_KEY_UP);
  }
  return true;
}

}  // namespace bot
