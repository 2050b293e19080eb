// A small dialog for the kit's tests: an edit box, a check box, two radio buttons, a drop-down
// list, a button that counts its clicks, one that asks at the command line, OK and Cancel.
#pragma once
#include <functional>

#include "ui/AcUiDialog.h"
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
inline constexpr int kPick = 907;

class CTestDialog : public CAcUiDialog {
public:
    explicit CTestDialog(CWnd* parent = nullptr) : CAcUiDialog(kTestDialogId, parent) {}

    CString m_name;
    int m_check = 0;
    int m_radio = 0;
    int m_list = 1;
    int m_clicks = 0;
    // The pick button hands over to the command line: this asks there and gives a text for
    // the name box, or false when the user cancelled.
    std::function<bool(CString&)> m_pick;
    CEdit m_nameBox;
    CComboBox m_listBox;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnCount();
    void OnPick();
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()
};
