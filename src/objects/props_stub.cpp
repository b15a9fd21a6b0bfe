// Placeholder until the props land.
#include "objects/exploder.h"
#include "objects/item_brick.h"
#include "objects/item_key.h"
#include "objects/item_traps.h"
#include "objects/obj_heart.h"
#include "objects/obj_heart_weak.h"
#include "objects/obj_item_1.h"
#include "objects/obj_item_2.h"
#include "objects/obj_manapotion.h"
#include "objects/obj_teleport.h"
#include "objects/objects_globals.h"

// Zeroed static storage leaves off at 0 in the sacks and the small heart, which their headers read
// as lying.
exploder bombs[bombs_pool];
item_brick bricks[bricks_pool];
item_traps traps[traps_pool];
item_key keys[keys_pool];
obj_teleport teleport;
obj_item_1 item1;
obj_item_2 item2;
obj_heart heart;
obj_heart_weak heartw;
obj_manapotion manapotion;
// Static storage is already zero at program start; a later call leaves the objects as they are.
void reset_objects_globals() {}
#define STUB(c)                      \
  void c::draw() {}                  \
  void c::events() {}
// For classes that declare generate_location(). The small heart has none, so it takes STUB; PLACED
// would not compile for it.
#define PLACED(c)                    \
  STUB(c)                            \
  void c::generate_location() {}
PLACED(exploder)
PLACED(item_brick)
PLACED(item_traps)
PLACED(item_key)
PLACED(obj_teleport)
PLACED(obj_item_1)
PLACED(obj_item_2)
STUB(obj_heart)
STUB(obj_heart_weak)
STUB(obj_manapotion)
