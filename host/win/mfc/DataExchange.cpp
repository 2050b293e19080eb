/*
 * Moves values between dialog controls and variables, in the direction set by m_bSaveAndValidate:
 * true reads the controls, false fills them. The DDX functions look their control up through the
 * CDataExchange object and leave the value alone when there is none; DDX_Control instead binds an
 * object to the control. The DDV functions check a value that has already been read, so each
 * belongs after its DDX call. Bad input shows a message and then calls Fail.
 */
#include "win/mfc/DataExchange.h"

#include <cerrno>
#include <cwchar>
#include <limits>
#include <type_traits>

#include "win/mfc/CButton.h"
#include "win/mfc/CComboBox.h"
#include "win/mfc/CDialog.h"

using namespace zk::win;

namespace {

CString textOf(HWND wnd) { return isWindow(wnd) ? CString(wnd->text) : CString(); }

// The whole text, blanks around it allowed, as a number of the kind; false when it is none.
template <class T>
bool parseWhole(const CString& text, T& value) {
    CString t = text;
    t.Trim();
    const wchar_t* s = t.GetString();
    wchar_t* end = nullptr;
    // The conversion functions set errno on overflow but do not clear it on success, so an old
    // ERANGE would reject a good number.
    errno = 0;
    if constexpr (std::is_floating_point_v<T>) {
        const double v = std::wcstod(s, &end);
        if (end == s || *end != L'\0' || errno == ERANGE) return false;
        value = static_cast<T>(v);
    } else {
        const long long v = std::wcstoll(s, &end, 10);
        if (end == s || *end != L'\0' || errno == ERANGE) return false;
        // Compared before narrowing, so nothing is cut off: "3000000000" is refused for an int but
        // fits a UINT, and "-1" is refused for a UINT.
        if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            v > static_cast<long long>(std::numeric_limits<T>::max()))
            return false;
        value = static_cast<T>(v);
    }
    return true;
}

template <class T>
void exchangeNumber(CDataExchange* dx, int id, T& value, const wchar_t* format, const wchar_t* message) {
    HWND wnd = dx->PrepareEditCtrl(id);
    if (wnd == nullptr) return;
    if (dx->m_bSaveAndValidate) {
        // When parsing fails, value keeps what it had before.
        if (!parseWhole(textOf(wnd), value)) {
            AfxMessageBox(message, MB_ICONWARNING);
            dx->Fail();
        }
    } else {
        CString t;
        t.Format(format, value);
        CWnd::FromHandle(wnd)->SetWindowText(t);
    }
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int id) {
    HWND wnd = m_pDlgWnd ? childById(m_pDlgWnd->m_hWnd, static_cast<UINT>(id)) : nullptr;
    // A failed lookup leaves the last control that was found in place.
    if (wnd) m_lastControl = wnd;
    return wnd;
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // The exchange may run many times, but an object is bound only once; later runs stop here.
    if (control.m_hWnd != nullptr) return;
    if (HWND wnd = dx->PrepareCtrl(id)) control.SubclassWindow(wnd);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    HWND wnd = dx->PrepareEditCtrl(id);
    if (wnd == nullptr) return;
    if (dx->m_bSaveAndValidate)
        value = textOf(wnd);
    else
        CWnd::FromHandle(wnd)->SetWindowText(value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) { exchangeNumber(dx, id, value, L"%d", L"请输入一个整数。"); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { exchangeNumber(dx, id, value, L"%u", L"请输入一个正整数。"); }
void DDX_Text(CDataExchange* dx, int id, long& value) { exchangeNumber(dx, id, value, L"%ld", L"请输入一个整数。"); }
void DDX_Text(CDataExchange* dx, int id, double& value) { exchangeNumber(dx, id, value, L"%.15g", L"请输入一个数字。"); }
void DDX_Text(CDataExchange* dx, int id, float& value) {
    // Goes through a double because the parser and the format work on one. Six digits hide the
    // conversion noise: 0.1f shows as 0.1, where %.15g would give 0.100000001490116.
    double v = value;
    exchangeNumber(dx, id, v, L"%.6g", L"请输入一个数字。");
    value = static_cast<float>(v);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    HWND wnd = dx->PrepareCtrl(id);
    if (wnd == nullptr) return;
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(sendMessage(wnd, BM_GETCHECK));
    else
        sendMessage(wnd, BM_SETCHECK, static_cast<WPARAM>(value));
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
    HWND first = dx->PrepareCtrl(id);
    if (first == nullptr) return;
    std::vector<HWND> group = radioGroupOf(first);
    // The group from this button on.
    while (!group.empty() && group.front() != first) group.erase(group.begin());
    // Stays -1 when no button of the group is checked.
    if (dx->m_bSaveAndValidate) value = -1;
    int index = 0;
    for (HWND b : group) {
        // Only radio buttons are counted: in a group of radio, push button, radio, the last one
        // has index 1.
        if (!b->isClass(kButtonClass) || !CButton::isRadioButton(b->style)) continue;
        if (dx->m_bSaveAndValidate) {
            if (b->check == BST_CHECKED) value = index;
        } else {
            sendMessage(b, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    HWND wnd = dx->PrepareCtrl(id);
    if (wnd == nullptr) return;
    CComboBox* combo = controlOf<CComboBox>(wnd);
    if (combo == nullptr) return;
    if (dx->m_bSaveAndValidate)
        index = combo->GetCurSel();
    else
        combo->SetCurSel(index);
}

namespace {
void setComboText(CDataExchange* dx, int id, CString& value, bool exact) {
    HWND wnd = dx->PrepareCtrl(id);
    if (wnd == nullptr) return;
    CComboBox* combo = controlOf<CComboBox>(wnd);
    // Reading needs only the window's text, so it works without a CComboBox object; filling needs
    // the object.
    if (dx->m_bSaveAndValidate || combo == nullptr) {
        if (dx->m_bSaveAndValidate) value = textOf(wnd);
        return;
    }
    // FindString accepts an item that merely begins with the value, FindStringExact needs the
    // whole text. The -1 starts the search at the first item.
    const int i = exact ? combo->FindStringExact(-1, value) : combo->FindString(-1, value);
    // Without a match the text goes into the edit field. A drop-down list has none, so its
    // selection stays as it was.
    if (i != CB_ERR)
        combo->SetCurSel(i);
    else if ((wnd->style & 0x3) != CBS_DROPDOWNLIST)
        combo->SetWindowText(value);
}
}  // namespace

void DDX_CBString(CDataExchange* dx, int id, CString& value) { setComboText(dx, id, value, false); }
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) { setComboText(dx, id, value, true); }

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
    // Both limits are allowed values, and nothing is checked while the controls are being filled.
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
    CString m;
    m.Format(L"请输入一个介于 %d 和 %d 之间的整数。", minValue, maxValue);
    AfxMessageBox(m, MB_ICONWARNING);
    dx->Fail();
}

void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minValue, double maxValue) {
    // A NaN fails both comparisons and is therefore reported as out of range.
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
    CString m;
    m.Format(L"请输入一个介于 %g 和 %g 之间的数。", minValue, maxValue);
    AfxMessageBox(m, MB_ICONWARNING);
    dx->Fail();
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
    if (!dx->m_bSaveAndValidate || value.GetLength() <= maxChars) return;
    CString m;
    m.Format(L"输入的字符不能超过 %d 个。", maxChars);
    AfxMessageBox(m, MB_ICONWARNING);
    dx->Fail();
}
