/*
 * Builds the File, Edit and Help menus of the single menu bar that MenuBar1() creates on first
 * use. The constructor runs the three builders in order, and each one first appends its top-level
 * menu with AddMenu and then fills it through AddItem and AddSeparator, which find that menu by
 * name with Child, so a menu must exist before its items are added. Every entry is auto-enabled,
 * and the item class of each entry (plain, preferences, quit, about) is AddItem's template
 * argument.
 */
#include "app/MenuBar1.h"

#include "framework/gui/AppleMenuItem.h"
#include "framework/gui/PrefsMenuItem.h"
#include "framework/gui/QuitMenuItem.h"

std::shared_ptr<class MenuBar1> MenuBar1::implicitInstance;

std::shared_ptr<class MenuBar1> MenuBar1() {
  // Creates the bar on the first call only; later calls return the same object until Finalize
  // clears implicitInstance, after which the next call builds a new one.
  if (!MenuBar1::implicitInstance) MenuBar1::implicitInstance = std::make_shared<class MenuBar1>();
  return MenuBar1::implicitInstance;
}

MenuBar1::MenuBar1() {
  // The menus are appended, and so ordered, as built: File, Edit, Help.
  Untitled0();
  Untitled2();
  Untitled3();
}

void MenuBar1::Untitled0() {
  AddMenu("FileMenu", "&File");
  AddItem<PrefsMenuItem>("FileMenu", "FilePreferences", "&Preferences...", "");
  AddSeparator("FileMenu", "UntitledSeparator0");
  AddItem<MenuItem>("FileMenu", "FileSources", "&Sources...", "");
  AddSeparator("FileMenu", "UntitledSeparator");
  AddItem<QuitMenuItem>("FileMenu", "FileQuit", "&Quit", "Cmd+Q");
}

void MenuBar1::Untitled2() {
  AddMenu("EditMenu", "&Edit");
  AddItem<MenuItem>("EditMenu", "EditUndo", "&Undo", "Cmd+Z");
  AddSeparator("EditMenu", "UntitledMenu1");
  AddItem<MenuItem>("EditMenu", "EditCut", "Cu&t", "Cmd+X");
  AddItem<MenuItem>("EditMenu", "EditCopy", "&Copy", "Cmd+C");
  AddItem<MenuItem>("EditMenu", "EditPaste", "&Paste", "Cmd+V");
  AddItem<MenuItem>("EditMenu", "EditClear", "&Delete", "");
  AddSeparator("EditMenu", "UntitledMenu0");
  AddItem<MenuItem>("EditMenu", "EditSelectAll", "Select All", "Cmd+A");
}

void MenuBar1::Untitled3() {
  AddMenu("HelpMenu", "Help");
  AddItem<MenuItem>("HelpMenu", "HelpHelp", "&Help...", "");
  AddItem<AppleMenuItem>("HelpMenu", "AppleAbout", "&About Pelmora...", "");
}

void MenuBar1::AddMenu(const std::string& name, const std::string& text) {
  auto menu = std::make_shared<MenuItem>();
  menu->Name = name;
  menu->AutoEnable = true;
  menu->Text = text;
  menu->KeyboardShortcut = "";
  Append(menu);
}

template <class Item>
void MenuBar1::AddItem(const std::string& menu, const std::string& name, const std::string& text,
                       const std::string& shortcut) {
  auto item = std::make_shared<Item>();
  item->Name = name;
  item->AutoEnable = true;
  item->Text = text;
  item->KeyboardShortcut = shortcut;
  Child(menu)->Append(item);
}

// A separator keeps the default shortcut.
void MenuBar1::AddSeparator(const std::string& menu, const std::string& name) {
  auto item = std::make_shared<MenuItem>();
  item->Name = name;
  item->AutoEnable = true;
  item->Text = "-";
  Child(menu)->Append(item);
}
