// Dialog data exchange: DoDataExchange binds controls to members (DDX_Control) and moves
// values between controls and members, one way or the other (CDataExchange::m_bSaveAndValidate).
#pragma once
#include "win/CString.h"
#include "win/mfc/CWnd.h"

class CDialog;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The control of the id, remembered for Fail; null (and a message) when there is none.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
    // Ends the exchange: the focus goes to the control prepared last; UpdateData gives FALSE.
    [[noreturn]] void Fail();

private:
    HWND m_lastControl = nullptr;
};

// Attaches the member to the dialog's control (once).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// Texts and numbers of edit boxes (and of any window's text). Reading a number that is none
// says so ("请输入一个整数。", "请输入一个数字。") and fails.
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
// Check box state (BST_...).
void DDX_Check(CDataExchange* dx, int id, int& value);
// A group of radio buttons from the one with the id: the index of the checked one, -1 none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
// Combo boxes: the selected index; the text (reading: the selection box's text; writing: the
// first entry that begins with it, or the text itself in a box with an edit field).
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
// Range checks on reading ("请输入一个介于 %d 和 %d 之间的整数。").
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minValue, double maxValue);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
