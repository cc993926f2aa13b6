// The menu bar of the application and of the main window: File, Edit, Help.
// One object, built on first use by MenuBar1().
#pragma once

#include <memory>
#include <string>

#include "framework/gui/MenuBar.h"

class MenuBar1 : public MenuBar {
 public:
  MenuBar1();
  void Untitled0();  // File
  void Untitled2();  // Edit
  void Untitled3();  // Help

  static std::shared_ptr<MenuBar1> implicitInstance;

 private:
  void AddMenu(const std::string& name, const std::string& text);
  template <class Item>
  void AddItem(const std::string& menu, const std::string& name, const std::string& text,
               const std::string& shortcut);
  void AddSeparator(const std::string& menu, const std::string& name);
};

std::shared_ptr<MenuBar1> MenuBar1();
