/*
 * Keeps the fixed descriptions of the items in one constant table and hands out single rows by
 * item id. The inventory code stores bare ids in its slots, then asks here for the kind and
 * equipment index when equipping, or for the texts when drawing. That index counts from 0
 * separately within each kind, and it selects the row in the equipment tables that hold the values
 * used in play. The numbers inside the texts are only prose, so changing an item's strength means
 * editing those tables as well.
 */
#include "player/item_catalogue.h"

namespace {
// Indexed by item id - 1.
constexpr item_entry catalogue[item_count] = {
    {item_kind::sword, 0,
     "Adventurer's Sword:", "Adventurer's Sword:     +2 attack power , +1 attack speed ",
     "An ordinary sword crafted from mithril. Which means it's not ordinary",
     "at all... Press ENTER to equip.(Sword magic: Spiral)"},  // 1
    {item_kind::boomerang, 0,
     "Legendary Boomerang:", "Legendary Boomerang:     +1 attack power  +1 attack speed",
     "A legend says this boomerang is the most legendary weapon in the",
     "world. It's also the most useless. Press ENTER to equip."},  // 2
    {item_kind::armor, 0,
     "Dr Vorne's Leather Jacket:", "Dr Vorne's Leather Jacket:     +1 damage resistance",
     "This leather jacket belongs to Dr. Branwick Vornes. Whoever he is.",
     "But why the jacket is in your inventory?"},  // 3
    {item_kind::sword, 1, "Burning Sword of Epicness",
     "Burning Sword of Epicness:    +4 attack power  +1 attack speed",
     "This sword was crafted from burning iron. That's why the sword",
     "is so damn epic! Press ENTER to equip. (Sword magic: Fireballs)"},  // 4
    {item_kind::boomerang, 1, "Mithril Boomerang +1",
     "Mithril Boomerang +1:    +2 attack power  +2 attack speed",
     "This awesome boomerang is made from mithril. It's almost",
     "useful. Almost. Press ENTER to equip."},  // 5
    {item_kind::sword, 2, "Air Blade", "Air Blade:    +2 attack power  +2 attack speed",
     "A sword that can control surrounding air and create",
     "hurricanes. Almost. Press ENTER to equip. (Sword magic: Tornado"},  // 6
    {item_kind::armor, 1, "Knight's Armor", "Knight's Armor:    +2 damage resistance",
     "An armor that was worn by famous knight.", "Press ENTER to equip."},  // 7
    {item_kind::boomerang, 2, "Boomerang of Might",
     "Boomerang of Might:    +3 attack power +2 attack speed",
     "With this thing you are able to do anything else",
     "than a good amount of damage. Press ENTER to equip."},  // 8
    {item_kind::armor, 2, "Bloody Armor", "Bloody Armor:    +5 endurance -1 hp/ 3 seconds",
     "This armor is cursed. It will slowly drain your",
     "life. Easy way to die. Press ENTER to equip."},  // 9
    {item_kind::sword, 3, "Sword of Titans", "Sword of Titans:    +6 attack power",
     "A powerful sword made by titans... or maybe it's made",
     "FROM titans. Who knows? Press ENTER to equip. (Sword magic: Pyramid Storm)"},  // 10
    {item_kind::armor, 3, "Armor of Giants", "Armor of Giants:    +3 damage resistance",
     "An armor made from giant's skin.", "Press ENTER to equip."},  // 11
    {item_kind::boomerang, 3, "Elven Boomerang",
     "Elven Boomerang:    +4 attack power +3 attack speed",
     "A boomerang made by elves. It can deal great damage and ",
     "it's faster than your grandmother. Press ENTER to equip."},  // 12
    {item_kind::armor, 4, "Armor of Regeneration",
     "Armor of Regeneration:    +1 damage resistance +1 hp/ 3 seconds ",
     "A mysterious armor that is crafted from crystals. ",
     "It will heal you if you wait a while. Press ENTER to equip."},  // 13
    {item_kind::armor, 5, "Awesome Great Armor", "Awesome Great Armor:    +4 damage resistance",
     "An armor made from pure awesomness. That's why it's so awesome.",
     "Press ENTER to equip."},  // 14
    {item_kind::sword, 4, "Hurricane Blade +1",
     "Hurricane Blade +1:    +5 attack power +2 attack speed",
     "A more powerful version of Air Blade.",
     "Press ENTER to equip. (Sword magic: Tornado)"},  // 15
    {item_kind::boomerang, 4, "Skullbreaker", "Skullbreaker:    +5 attack power +3 attack speed",
     "A mysterious boomerang made from adamantium.",
     "It has power to break bones. Press ENTER to equip."},  // 16
    {item_kind::sword, 5, "Destructive Sword of Eternal Fire",
     "Destructive Sword of Eternal Fire:    +7 attack power +1 attack speed",
     "Also known as 'Burning sword +1'.", "Press ENTER to equip. (Sword magic: Fireballs)"},  // 17
    {item_kind::sword, 6, "Blood Sword", "Blood Sword:    +10 attack power -1 hp/ attack",
     "Warning! This sword will hurt you everytime you",
     "attack. But it's so powerful... (Sword magic: Spiral)"},  // 18
    {item_kind::armor, 6, "Greatest Armor Ever +5",
     "Greatest Armor Ever +5:   +5 damage resistance",
     "The most powerful armor in this game. Made from", "Press ENTER to equip."},  // 19
    {item_kind::sword, 7, "Fantastic Final", "Fantastic Final:   +8 attack power +1 attack speed",
     "The most powerful weapon in the universe. It is made from",
     "greatest fantasies. (Sword magic: Pyramid Storm)"},  // 20
    {item_kind::boomerang, 5, "The dream that never ends",
     "The dream that never ends:   +6 attack power +4 attack speed",
     "Despite its stupid name it's the most powerful boomerang", "in this game."},  // 21
};
}  // namespace

// The pointer refers to a row in static storage: it stays valid for the whole run, and the caller
// neither frees nor changes it. Callers lean on the null result instead of checking ids
// themselves. With the cursor on an empty cell the id is 0, so the screen draws no texts, and
// `equip` returns false, which leaves both the equipped indices and the ENTER latch as they were.
const item_entry* find_item(int item_id) {
  // Both bounds are tested before the subtraction, so id 0 never becomes row -1 and id 22 never
  // reads row 21, one past the end. Id 13 gives row 12, an armor with equipment index 4, which in
  // `armor_table` means defence 1 and +1 health. Rows must stay in id order, because the icon's
  // place on the sheet is computed from the same id. If `item_count` grows without a new row, the
  // added entry has null texts.
  return item_id >= 1 && item_id <= item_count ? &catalogue[item_id - 1] : nullptr;
}
