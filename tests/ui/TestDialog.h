// A small dialog for the kit's tests: an edit box, a check box, two radio buttons, a drop-down
// list, a button that counts its clicks, OK and Cancel.
#pragma once
#include "win/mfc/CButton.h"
#include "win/mfc/CComboBox.h"
#include "win/mfc/CDialog.h"
#include "win/mfc/CEdit.h"
#include "win/mfc/DataExchange.h"

inline constexpr UINT kTestDialogId = 900;
inline constexpr int kNameBox = 901;
inline constexpr int kCheck = 902;
inline constexpr int kRadioA = 903;
inline constexpr int kRadioB = 904;
inline constexpr int kList = 905;
inline constexpr int kCount = 906;

class CTestDialog : public CDialog {
public:
    explicit CTestDialog(CWnd* parent = nullptr) : CDialog(kTestDialogId, parent) {}

    CString m_name;
    int m_check = 0;
    int m_radio = 0;
    int m_list = 1;
    int m_clicks = 0;
    CEdit m_nameBox;
    CComboBox m_listBox;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnCount();
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()
};
