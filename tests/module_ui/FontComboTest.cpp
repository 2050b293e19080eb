// The font list control on a fixed font set: its entries, the recent section, the drawing of
// an entry, the focus rules and the preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>

#include "gi/FixedFontSet.h"
#include "module/ui/FontCombo.h"
#include "win/mfc/CDC.h"
#include "win/mfc/DeviceContext.h"
#include "win/mfc/HeadlessBackend.h"
#include "win/mfc/Window.h"

namespace {

// Used both to create the control and in the draw requests built by hand.
constexpr UINT kComboId = 222;

// Writes a colour as red, green, blue in hex, the form in which the recorded drawing operations
// are compared; RGB(255, 128, 0) gives "#ff8000". A COLORREF holds red in its lowest byte, so
// printing the number directly would reverse the order.
std::wstring colourText(COLORREF c) {
    wchar_t text[16];
    std::swprintf(text, 16, L"#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// Puts a real font list on a popup parent window. Tests drive it as a user would, through opening,
// selecting and closing, or call its drawing directly and look at the recorded operations.
class FontCombo : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fonts.complete()) GTEST_SKIP() << "a font of the fixed set is not installed";
        ASSERT_TRUE(parent.CreateEx(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300, nullptr, nullptr));
        // The entries are drawn by the control but keep their strings, which lets the tests read
        // them back with GetLBText. The sort style is not set, so the order seen is the one the
        // control itself inserts.
        ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_VISIBLE,
                                 CRect(10, 10, 200, 300), &parent, kComboId));
    }
    void TearDown() override {
        // Runs after a skipped setup too, when no window was made, hence the check of the handle.
        // The list is a child and goes with its parent.
        if (parent.GetSafeHwnd()) parent.DestroyWindow();
    }

    std::vector<CString> entries() const {
        std::vector<CString> texts;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString t;
            combo.GetLBText(i, t);
            texts.push_back(t);
        }
        return texts;
    }
    int recentCount() const {
        // Recent entries stand at the top and carry item data other than 0, while those of the
        // full list carry 0, so counting up to the first 0 gives the section's size.
        int n = 0;
        while (n < combo.GetCount() && combo.GetItemData(n) != 0) ++n;
        return n;
    }
    // The user opens the list, picks the entry of the full list with the name, and closes it.
    void choose(const CString& name) {
        combo.ShowDropDown(TRUE);
        int at = -1;
        // Starts behind the recent section, because a recent font is listed twice and the entry of
        // the full list is wanted.
        for (int i = recentCount(); i < combo.GetCount() && at < 0; ++i) {
            CString t;
            combo.GetLBText(i, t);
            if (t == name) at = i;
        }
        // A failed assertion leaves only this helper, so the calling test goes on, with the list
        // still open.
        ASSERT_GE(at, 0) << name.GetString();
        combo.SetCurSel(at);
        combo.ShowDropDown(FALSE);
    }
    // Sends a hand-made draw request to a recording context and returns what was drawn, as text.
    // No painting or visible window is involved, so the result does not depend on scrolling.
    std::vector<std::wstring> drawn(int index, UINT state = 0) {
        zk::win::RecordingContext dc;
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_COMBOBOX;
        item.CtlID = kComboId;
        item.itemID = static_cast<UINT>(index);
        item.itemState = state;
        item.hwndItem = combo.m_hWnd;
        item.hDC = &dc;
        // The expected texts follow from this rectangle: operations start at "0,20", and a fill of
        // the whole entry reads "0,20,190x14".
        item.rcItem = CRect(0, 20, 190, 34);
        item.itemData = combo.GetItemData(index);
        combo.DrawItem(&item);
        return dc.operations;
    }
    static bool has(const std::vector<std::wstring>& ops, const std::wstring& prefix) {
        // Searching backwards from position 0 can match only at the start, so this asks whether an
        // operation begins with the prefix.
        return std::any_of(ops.begin(), ops.end(), [&](const std::wstring& op) { return op.rfind(prefix, 0) == 0; });
    }
    static int lines(const std::vector<std::wstring>& ops) {
        return static_cast<int>(std::count_if(ops.begin(), ops.end(), [](const auto& op) { return op.rfind(L"line ", 0) == 0; }));
    }

    // Declared first, so the font set is in place before the windows exist and is removed after
    // them.
    zk::test::FixedFontSet fonts;
    CWnd parent;
    CFontCombo combo;
};

TEST_F(FontCombo, CreatedItListsEveryFontOnceInCollationOrderAndStartsThePreviewTimer) {
    const std::vector<CString> texts = entries();
    ASSERT_FALSE(texts.empty());
    for (const wchar_t* name : {L"DejaVu Sans", L"gbenor.shx", L"HZTXT.SHX", L"Noto Sans CJK SC"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), CString(name)), 1) << name;
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end(), [](const CString& a, const CString& b) { return a.Collate(b) < 0; }));
    EXPECT_EQ(recentCount(), 0);
    const auto timers = zk::win::runningTimers();
    // The preview is driven by timer 1 of the control, every 500 milliseconds.
    EXPECT_TRUE(std::any_of(timers.begin(), timers.end(), [&](const auto& t) {
        return t.wnd == combo.m_hWnd && t.id == 1 && t.elapse == 500;
    }));
    // With nothing selected the argument must stay as it was, which a preset text makes visible.
    CString chosen = L"unchanged";
    combo.GetSelectedFont(chosen);
    EXPECT_EQ(chosen, L"unchanged");
}

TEST_F(FontCombo, TheRecentSectionKeepsTheSixFontsChosenLast) {
    const std::vector<CString> all = entries();
    // One more than the section holds, so that the first choice is pushed out.
    ASSERT_GE(all.size(), 7u);
    for (int i = 0; i < 7; ++i) choose(all[i]);
    EXPECT_EQ(recentCount(), 6);
    // Recent fonts are added on top of the full list and not moved out of it.
    EXPECT_EQ(combo.GetCount(), static_cast<int>(all.size()) + 6);
    const std::vector<CString> now = entries();
    // After choosing 0 to 6, position 0 holds font 6 and position 5 holds font 1; font 0 has
    // dropped out.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(now[i], all[6 - i]) << i;  // the latest first
    EXPECT_EQ(combo.fontRecord(all[0])->m_bRecent, 0);                // the sixth before left the section
    EXPECT_EQ(combo.fontRecord(all[6])->m_bRecent, 1);
    EXPECT_EQ(std::vector<CString>(now.begin() + 6, now.end()), all);  // the full list stays whole

    // A font already recent moves to the top and is selected; the section keeps its size.
    choose(all[3]);
    EXPECT_EQ(recentCount(), 6);
    EXPECT_EQ(entries()[0], all[3]);
    EXPECT_EQ(combo.GetCurSel(), 0);
    CString chosen;
    combo.GetSelectedFont(chosen);
    EXPECT_EQ(chosen, all[3]);
}

TEST_F(FontCombo, EntriesDrawTheIconOfTheirKindAndTheLastRecentOneADoubleRule) {
    // Two steps are needed: AddFont records the font's kind, which decides the icon, and AddString
    // puts the entry into the list. The fixed font set provides no printer font for this.
    combo.AddFont(L"DeviceFont", kPrinterFont);
    combo.AddString(L"DeviceFont");
    const auto index = [&](const wchar_t* name) { return combo.FindStringExact(-1, name); };

    const auto trueType = drawn(index(L"DejaVu Sans"));
    EXPECT_TRUE(has(trueType, L"image ")) << trueType.size();
    // The number before the position is the icon's place in the image list: 1 for TrueType, and 0
    // for the printer font below.
    EXPECT_TRUE(std::any_of(trueType.begin(), trueType.end(), [](const auto& op) { return op.find(L" 1 0,20") != std::wstring::npos; }));
    EXPECT_TRUE(has(trueType, L"text 17,20 \"DejaVu Sans\""));
    const auto printer = drawn(index(L"DeviceFont"));
    EXPECT_TRUE(std::any_of(printer.begin(), printer.end(), [](const auto& op) { return op.find(L" 0 0,20") != std::wstring::npos; }));
    const auto shape = drawn(index(L"gbenor.shx"));
    EXPECT_FALSE(has(shape, L"image "));
    // Without an icon the text still starts at 17, so names line up whatever their kind.
    EXPECT_TRUE(has(shape, L"text 17,20 \"gbenor.shx\""));
    EXPECT_EQ(lines(shape), 0);

    // Selected: the highlight behind it, the text in the highlight's text colour.
    const auto selected = drawn(index(L"gbenor.shx"), ODS_SELECTED);
    EXPECT_TRUE(has(selected, L"fill 0,20,190x14 " + colourText(GetSysColor(COLOR_HIGHLIGHT))));
    EXPECT_TRUE(has(selected, L"text 17,20 \"gbenor.shx\" " + colourText(GetSysColor(COLOR_HIGHLIGHTTEXT))));
    EXPECT_FALSE(has(shape, L"fill 0,20,190x14 " + colourText(GetSysColor(COLOR_HIGHLIGHT))));

    // Makes a recent section of two: HZTXT.SHX, chosen last, at 0 and gbenor.shx at 1. Only the
    // border to the full list gets the rule of two lines.
    choose(L"gbenor.shx");
    choose(L"HZTXT.SHX");
    EXPECT_EQ(lines(drawn(0)), 0);   // recent, and so is the next
    EXPECT_EQ(lines(drawn(1)), 2);   // the last recent entry
    EXPECT_TRUE(drawn(combo.GetCount()).size() == 1);  // past the end: the background only
}

TEST_F(FontCombo, ThePreviewShowsTheSelectedFontWhileTheListIsOpen) {
    const int at = combo.FindStringExact(-1, L"DejaVu Sans");
    combo.ShowDropDown(TRUE);
    combo.SetCurSel(at);
    // Fires the timers by hand in place of waiting half a second. The list has to be open with its
    // selection made by then, as the preview is filled from both.
    zk::win::fireTimers();
    EXPECT_EQ(combo.tip().text(), L"DejaVu Sans");
    EXPECT_TRUE(combo.tip().IsWindowVisible());
    CRect list, tip;
    combo.GetDroppedControlRect(&list);
    combo.tip().GetWindowRect(&tip);
    EXPECT_EQ(tip.left, list.right + 5);
    // The tip starts one row below the selected entry, counted from the first visible one: with
    // entry 5 selected and entry 3 on top, that is 3 row heights below the list's top.
    EXPECT_EQ(tip.top, list.top + combo.GetItemHeight(at) * (at - combo.GetTopIndex() + 1));
    combo.ShowDropDown(FALSE);
    EXPECT_FALSE(combo.tip().IsWindowVisible());
}

TEST_F(FontCombo, LeavingWithATextOfNoEntryGivesBackTheTextItHad) {
    combo.SetCurSel(combo.FindStringExact(-1, L"gbenor.shx"));
    // The focus must arrive while the valid font is still selected, since that is the text to be
    // given back. Moving the focus to the parent afterwards triggers the check.
    combo.SetFocus();
    combo.SetCurSel(-1);
    combo.SetWindowText(L"no such font");
    parent.SetFocus();
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, L"gbenor.shx");
}

}  // namespace
