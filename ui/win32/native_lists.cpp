// A list box and a combo box as the system's list box and combo box. Both
// speak the same messages under two names; a drop-down combo box types into
// an edit of its own, which then holds the focus.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <algorithm>

#include "ui/win32/native_control.h"
#include "ui/win32/wide_text.h"

namespace ui::win32 {
namespace {

// Room below a combo box for its dropped-down list.
constexpr int kDropDownListHeight = 160;

struct ListMessages {
  UINT reset, add, setCurrent, getCurrent;
};
constexpr ListMessages kListBoxMessages{LB_RESETCONTENT, LB_ADDSTRING, LB_SETCURSEL, LB_GETCURSEL};
constexpr ListMessages kComboBoxMessages{CB_RESETCONTENT, CB_ADDSTRING, CB_SETCURSEL, CB_GETCURSEL};

class NativeList : public NativeControl {
 public:
  NativeList(ListBox& list, FormWindow& form, const ListMessages& messages)
      : NativeControl(list, form), list_(list), messages_(messages) {}

 protected:
  void created() override { mirrorItems(); }

  void mirrorOwn(Property property) override {
    if (property == Property::Items) mirrorItems();
    if (property == Property::Selection) mirrorSelection();
  }

  // The selected index as the model counts it; -1 for none.
  virtual int nativeIndex() const {
    return static_cast<int>(SendMessageW(window(), messages_.getCurrent, 0, 0));
  }

  virtual void mirrorSelection() {
    const int wanted = list_.selectedIndex();
    if (nativeIndex() != wanted) {
      SendMessageW(window(), messages_.setCurrent, static_cast<WPARAM>(wanted), 0);
    }
  }

  virtual void mirrorItems() {
    SendMessageW(window(), WM_SETREDRAW, FALSE, 0);
    SendMessageW(window(), messages_.reset, 0, 0);
    for (const std::u16string& item : list_.items()) {
      SendMessageW(window(), messages_.add, 0, reinterpret_cast<LPARAM>(wide(item)));
    }
    SendMessageW(window(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(window(), nullptr, TRUE);
    mirrorSelection();
  }

  void selectionFromNative() {
    const int index = nativeIndex();
    if (index != list_.selectedIndex()) list_.setSelectedIndex(index);
  }

  ListBox& list_;

 private:
  const ListMessages& messages_;
};

class NativeListBox final : public NativeList {
 public:
  NativeListBox(ListBox& list, FormWindow& form) : NativeList(list, form, kListBoxMessages) {}

  void command(WORD code) override {
    if (code == LBN_SELCHANGE) selectionFromNative();
  }

 private:
  CreateArgs createArgs() const override {
    const DWORD style = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                        (list_.columns > 1 ? LBS_MULTICOLUMN | WS_HSCROLL : WS_VSCROLL) |
                        (list_.multiSelect ? LBS_EXTENDEDSEL : 0);
    return {WC_LISTBOXW, style, WS_EX_CLIENTEDGE, false};
  }

  void created() override {
    if (list_.columns > 1) {
      RECT client{};
      GetClientRect(window(), &client);
      SendMessageW(window(), LB_SETCOLUMNWIDTH,
                   static_cast<WPARAM>((client.right - client.left) / list_.columns), 0);
      fontItemHeight_ = static_cast<int>(SendMessageW(window(), LB_GETITEMHEIGHT, 0, 0));
    }
    NativeList::created();
  }

  // Columns of equal length: the rows of the list's height shared out, the
  // items never lower than the font needs.
  void mirrorItems() override {
    if (list_.columns > 1 && list_.count() > 0) {
      RECT client{};
      GetClientRect(window(), &client);
      const int rows = (static_cast<int>(list_.count()) + list_.columns - 1) / list_.columns;
      const int height = std::max<int>(fontItemHeight_, (client.bottom - client.top) / rows);
      SendMessageW(window(), LB_SETITEMHEIGHT, 0, MAKELPARAM(height, 0));
    }
    NativeList::mirrorItems();
  }

  // In a multi-selection: the focused item when it is selected, else the
  // first selected one.
  int nativeIndex() const override {
    if (!list_.multiSelect) return NativeList::nativeIndex();
    const LRESULT caret = SendMessageW(window(), LB_GETCARETINDEX, 0, 0);
    if (caret >= 0 && SendMessageW(window(), LB_GETSEL, static_cast<WPARAM>(caret), 0) > 0) {
      return static_cast<int>(caret);
    }
    int first = -1;
    const LRESULT found =
        SendMessageW(window(), LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(&first));
    return found == 1 ? first : -1;
  }

  void mirrorSelection() override {
    if (!list_.multiSelect) return NativeList::mirrorSelection();
    const int wanted = list_.selectedIndex();
    if (nativeIndex() == wanted) return;
    SendMessageW(window(), LB_SETSEL, FALSE, -1);
    if (wanted >= 0) {
      SendMessageW(window(), LB_SETSEL, TRUE, wanted);
      SendMessageW(window(), LB_SETCARETINDEX, static_cast<WPARAM>(wanted), FALSE);
    }
  }

  int fontItemHeight_ = 0;  // a multi-column list's natural item height
};

class NativeComboBox final : public NativeList {
 public:
  NativeComboBox(ComboBox& combo, FormWindow& form)
      : NativeList(combo, form, kComboBoxMessages), combo_(combo) {}

  void command(WORD code) override {
    switch (code) {
      case CBN_SELCHANGE:
        return selectionFromNative();
      case CBN_EDITCHANGE:
        return combo_.textChangedByUser(windowText(window()));
      case CBN_DROPDOWN:
        return combo_.droppedDownFromHost(true);
      case CBN_CLOSEUP:
        return combo_.droppedDownFromHost(false);
      default:
        return;
    }
  }

  void refreshModel() override {
    combo_.droppedDownFromHost(SendMessageW(window(), CB_GETDROPPEDSTATE, 0, 0) != FALSE);
  }

 private:
  CreateArgs createArgs() const override {
    const DWORD style =
        WS_VSCROLL | (combo_.dropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN | CBS_AUTOHSCROLL);
    return {WC_COMBOBOXW, style, 0, false};
  }

  int extraHeight() const override { return kDropDownListHeight; }

  void created() override {
    SendMessageW(window(), CB_LIMITTEXT, 0, 0);
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (GetComboBoxInfo(window(), &info) && info.hwndItem != nullptr && info.hwndItem != window()) {
      setFocusWindow(info.hwndItem);  // a drop-down combo types into its edit
    }
    NativeList::created();
  }

  void mirrorOwn(Property property) override {
    NativeList::mirrorOwn(property);
    if (property == Property::Text) mirrorText();
  }

  void mirrorSelection() override {
    NativeList::mirrorSelection();
    // No selection empties a drop-down combo's edit; the model keeps its text.
    if (list_.selectedIndex() < 0) mirrorText();
  }

  void mirrorItems() override {
    NativeList::mirrorItems();
    mirrorText();
  }

  void mirrorText() {
    // A drop-down list shows its selected item only.
    if (!combo_.dropDownList) mirrorWindowText();
  }

  ComboBox& combo_;
};

}  // namespace

std::unique_ptr<NativeControl> makeNativeListBox(ListBox& list, FormWindow& form) {
  return std::make_unique<NativeListBox>(list, form);
}

std::unique_ptr<NativeControl> makeNativeComboBox(ComboBox& combo, FormWindow& form) {
  return std::make_unique<NativeComboBox>(combo, form);
}

}  // namespace ui::win32
