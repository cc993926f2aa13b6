/*
 * Checks the shared menu bar against a table of its three menus and their items: each entry's
 * name, dynamic type, caption, shortcut and auto-enable flag, its place, and that the bar is built
 * only once.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "app/MenuBar1.h"
#include "framework/gui/AppleMenuItem.h"
#include "framework/gui/PrefsMenuItem.h"
#include "framework/gui/QuitMenuItem.h"

namespace {
// type is a reference because std::type_info cannot be copied; the table refers to the typeid
// results, which last for the whole program.
struct Entry {
  const char* name;
  const std::type_info& type;
  const char* text;
  const char* shortcut;
};

// The File menu has 5 items, Edit 8 and Help 2; with the 3 menus themselves that makes 18 entries.
const std::vector<std::pair<Entry, std::vector<Entry>>> kMenus = {
    {{"FileMenu", typeid(MenuItem), "&File", ""},
     {{"FilePreferences", typeid(PrefsMenuItem), "&Preferences...", ""},
      {"UntitledSeparator0", typeid(MenuItem), "-", ""},
      {"FileSources", typeid(MenuItem), "&Sources...", ""},
      {"UntitledSeparator", typeid(MenuItem), "-", ""},
      {"FileQuit", typeid(QuitMenuItem), "&Quit", "Cmd+Q"}}},
    {{"EditMenu", typeid(MenuItem), "&Edit", ""},
     {{"EditUndo", typeid(MenuItem), "&Undo", "Cmd+Z"},
      {"UntitledMenu1", typeid(MenuItem), "-", ""},
      {"EditCut", typeid(MenuItem), "Cu&t", "Cmd+X"},
      {"EditCopy", typeid(MenuItem), "&Copy", "Cmd+C"},
      {"EditPaste", typeid(MenuItem), "&Paste", "Cmd+V"},
      {"EditClear", typeid(MenuItem), "&Delete", ""},
      {"UntitledMenu0", typeid(MenuItem), "-", ""},
      {"EditSelectAll", typeid(MenuItem), "Select All", "Cmd+A"}}},
    {{"HelpMenu", typeid(MenuItem), "Help", ""},
     {{"HelpHelp", typeid(MenuItem), "&Help...", ""},
      {"AppleAbout", typeid(AppleMenuItem), "&About Pelmora...", ""}}},
};

void ExpectEntry(const MenuItemPtr& item, const Entry& entry) {
  // A failed ASSERT returns only from this helper, so the calling test goes on to its next entry.
  ASSERT_NE(item, nullptr) << entry.name;
  EXPECT_EQ(item->Name, entry.name);
  // typeid of the dereferenced item gives its dynamic type, so a PrefsMenuItem row needs exactly
  // that class, not just any MenuItem.
  EXPECT_EQ(typeid(*item), entry.type) << entry.name;
  EXPECT_EQ(item->Text, entry.text) << entry.name;
  EXPECT_EQ(item->KeyboardShortcut, entry.shortcut) << entry.name;
  EXPECT_TRUE(item->AutoEnable) << entry.name;
}
}  // namespace

TEST(MenuBar1Test, HoldsTheEighteenEntriesInOrder) {
  auto bar = MenuBar1();
  ASSERT_EQ(bar->Count(), static_cast<int>(kMenus.size()));
  int entries = 0;
  for (size_t m = 0; m < kMenus.size(); ++m) {
    auto& [menu, items] = kMenus[m];
    ExpectEntry(bar->Item(static_cast<int>(m)), menu);
    // The menu found by name must be the very object at its position.
    EXPECT_EQ(bar->Child(menu.name), bar->Item(static_cast<int>(m)));
    auto built = bar->Item(static_cast<int>(m));
    ASSERT_EQ(built->Count(), static_cast<int>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) ExpectEntry(built->Item(static_cast<int>(i)), items[i]);
    entries += 1 + static_cast<int>(items.size());
  }
  EXPECT_EQ(entries, 18);
}

TEST(MenuBar1Test, IsOneSharedInstanceBuiltOnce) {
  auto first = MenuBar1();
  EXPECT_EQ(MenuBar1(), first);
  // Still 5 items after the second call, so the first call's menu was not built again.
  EXPECT_EQ(first->Child("FileMenu")->Count(), 5);
}
