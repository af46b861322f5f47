/*
 * Keeps a tree of menu items in which a parent owns its children and each child points back up. A
 * setter that really changes a value climbs to the root and tells the observer there which item
 * changed; adding an item tells nobody. Searches go depth first, an item before its children, so
 * the first match in menu order wins.
 */
#include "ui/menu.h"

namespace ui {

void MenuItem::notify() {
  MenuItem* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  if (root->observer != nullptr) root->observer->menuChanged(*this);
}

void MenuItem::setCaption(std::u16string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  notify();
}

void MenuItem::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  notify();
}
void MenuItem::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  notify();
}
void MenuItem::setChecked(bool c) {
  if (checked_ == c) return;
  checked_ = c;
  notify();
}

// The returned reference survives later additions: the vector holds pointers, so the items
// themselves do not move.
MenuItem& MenuItem::add(std::u16string name, std::u16string caption, KeyChord shortcut) {
  items_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption), shortcut));
  items_.back()->parent_ = this;
  return *items_.back();
}

void MenuItem::addSeparator() { add(u"", u"-"); }

MenuItem* MenuItem::find(std::u16string_view name) {
  if (name_ == name) return this;
  for (auto& item : items_) {
    if (MenuItem* found = item->find(name)) return found;
  }
  return nullptr;
}

bool MenuItem::holds(const MenuItem& item) const {
  for (const MenuItem* at = &item; at != nullptr; at = at->parent_) {
    if (at == this) return true;
  }
  return false;
}

bool MenuItem::shownInMenu() const {
  for (const MenuItem* at = this; at != nullptr; at = at->parent_) {
    if (!at->visible_) return false;
  }
  return true;
}

MenuItem* MenuItem::findShortcut(const KeyChord& chord) {
  // Stops the whole branch: a shortcut under a hidden or disabled menu is not found.
  if (!visible_ || !enabled_) return nullptr;
  // An item with children does not answer to its own shortcut.
  if (!shortcut_.empty() && shortcut_ == chord && items_.empty()) return this;
  for (auto& item : items_) {
    if (MenuItem* found = item->findShortcut(chord)) return found;
  }
  return nullptr;
}

// Looks only at this item's own enabled state, not at its visibility or its parents.
bool MenuItem::click() {
  if (!enabled_ || !onClick) return false;
  onClick();
  return true;
}

}  // namespace ui
