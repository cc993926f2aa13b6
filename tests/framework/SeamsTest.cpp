// Test seams put back what they replaced: each override when it ends, in
// the reverse order of their making, and all of them at once on ResetAll.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "framework/core/FolderItem.h"
#include "framework/testing/Seams.h"

namespace fs = std::filesystem;

namespace {
fs::path ApplicationFolder() { return GetFolderItem("")->Path(); }
fs::path PreferencesFolder() { return SpecialFolder::Preferences()->Path(); }
}  // namespace

TEST(Seams, OverridesEndInReverseOrderAndAMovedOneRestoresOnce) {
  const fs::path real = ApplicationFolder();
  {
    const auto outer = Seams::ApplicationFolder("/outer");
    {
      std::vector<Seams::Override> kept;
      kept.push_back(Seams::ApplicationFolder("/inner"));
      kept.reserve(kept.capacity() + 8);  // moves the override
      EXPECT_EQ(ApplicationFolder(), "/inner");
    }
    EXPECT_EQ(ApplicationFolder(), "/outer");
  }
  EXPECT_EQ(ApplicationFolder(), real);
}

TEST(Seams, ResetAllPutsTheSeamsBackWhileOverridesLive) {
  const fs::path realApplication = ApplicationFolder(), realPreferences = PreferencesFolder();
  const auto application = Seams::ApplicationFolder("/a");
  const auto preferences = Seams::PreferencesFolder("/p");
  Seams::ResetAll();
  EXPECT_EQ(ApplicationFolder(), realApplication);
  EXPECT_EQ(PreferencesFolder(), realPreferences);
}
