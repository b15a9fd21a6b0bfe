#pragma once
// The item catalogue: for each item id 1..21 its kind, its equipment index and
// the four texts the inventory screen shows for it, exactly as the player
// reads them (trailing blanks and odd spacing included).

enum class item_kind : unsigned char { sword, boomerang, armor };

struct item_entry {
  item_kind kind;
  int index;          // the equipment index equipping it sets
  const char* name;   // drawn grey, under the stats line
  const char* stats;  // begins with the name again, drawn white 1 px right
  const char* line1;
  const char* line2;
};

constexpr int item_count = 21;

// The entry of an item id, or null for an id outside 1..21 (an empty slot,
// or a hand-edited save game): such an id has no kind, icon or texts.
const item_entry* find_item(int item_id);
