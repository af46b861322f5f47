// Menus as data: a tree of items with caption, shortcut and state. One
// shortcut table feeds both the accelerators and the text shown in menus.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/keys.h"

namespace ui {

class MenuItem;

class MenuObserver {
 public:
  virtual ~MenuObserver() = default;
  virtual void menuChanged(MenuItem& item) = 0;
};

class MenuItem {
 public:
  MenuItem(std::u16string name, std::u16string caption, KeyChord shortcut = {})
      : name_(std::move(name)), caption_(std::move(caption)), shortcut_(shortcut) {}

  const std::u16string& name() const { return name_; }
  const std::u16string& caption() const { return caption_; }
  void setCaption(std::u16string caption);
  const KeyChord& shortcut() const { return shortcut_; }
  bool separator() const { return name_.empty() && caption_ == u"-"; }

  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool checked() const { return checked_; }
  void setChecked(bool c);

  std::function<void()> onClick;

  MenuItem& add(std::u16string name, std::u16string caption, KeyChord shortcut = {});
  void addSeparator();
  const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
  MenuItem* find(std::u16string_view name);
  // Whether `item` is this item or one under it.
  bool holds(const MenuItem& item) const;
  // Visible, and so is every menu above it: the user can reach it.
  bool shownInMenu() const;
  // The visible, enabled item with this shortcut in this subtree.
  MenuItem* findShortcut(const KeyChord& chord);
  // Runs the click handler; false when the item has none or is disabled.
  bool click();

  MenuObserver* observer = nullptr;  // set on the root; children use the root's

 private:
  void notify();
  MenuItem* parent_ = nullptr;
  std::u16string name_;
  std::u16string caption_;
  KeyChord shortcut_;
  bool visible_ = true;
  bool enabled_ = true;
  bool checked_ = false;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace ui
