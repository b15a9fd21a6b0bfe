#pragma once
// The rule both treasure sacks share; they differ only in their column of
// the per-floor table.

// The piece of equipment in a sack and the line that names it.
struct sack_content {
  int item_id;       // 0: the floor has no treasure
  const char* text;  // the floor's own message, not the catalogue's name
};

// Which of the floor's two sacks.
enum sack_column { sack_first = 0, sack_second = 1 };

// What sack `column` holds on the current floor.
sack_content sack_of_floor(int column);

// One sack's drawing and behaviour, on its fields.
void sack_draw(float x, float y, int off, int timer, const char*& itemtext, int column);
void sack_events(float x, float y, int& off, int& timer, int column);
