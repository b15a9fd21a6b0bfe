// The game's table of pictures and its six effect names against the asset
// generator's lists: a picture or effect added, renamed or reordered on one
// side only fails here, before a missing file can fail the start-up.
#include <gtest/gtest.h>

#include <string_view>

#include "asset_list.hpp"
#include "shell/assets.h"
#include "shell/play_sound.h"

TEST(AssetLists, GameAndGeneratorNameThePicturesInOneOrder) {
  ASSERT_EQ(static_cast<std::size_t>(bitmap_asset_count), assets::pictures.size());
  for (int i = 0; i < bitmap_asset_count; i++)
    EXPECT_EQ(std::string_view(bitmap_assets[i].file), assets::pictures[i].file) << "picture " << i;
}

TEST(AssetLists, EveryEffectThePlayPlaysIsGenerated) {
  const char* played[] = {sfx_hit, sfx_explode, sfx_break, sfx_hurt, sfx_level_up, sfx_magic};
  ASSERT_EQ(std::size(played), assets::effects.size());
  for (std::size_t i = 0; i < std::size(played); i++)
    EXPECT_EQ(std::string_view(played[i]), assets::effects[i].file) << "effect " << i;
}
