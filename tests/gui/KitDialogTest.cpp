// The Qt back end of the window kit under the mouse and the keyboard: a dialog's widgets follow
// the kit both ways (a numeric box refuses a letter typed into its widget, a check box and a grid
// cell changed in their widgets change the kit's state), Enter is OK, and a control the dialog
// makes while it is shown gets its widget.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include "GuiApp.h"
#include "KitDialog.h"
#include "QtBackend.h"
#include "kits/GridCtrl.h"
#include "kits/NumEdit.h"
#include "win/mfc/CButton.h"
#include "ui/AcUiDialog.h"
#include "win/mfc/DataExchange.h"
#include "win/mfc/DialogTemplate.h"
#include "win/mfc/HeadlessBackend.h"
#include "win/mfc/Window.h"

namespace {

constexpr UINT kDialogId = 970;
constexpr int kNumber = 971;
constexpr int kCheck = 972;
constexpr int kGrid = 973;
constexpr int kAdd = 975;
constexpr int kAdded = 976;

using namespace zk::win::rc;

const zk::win::DialogItemTemplate kItems[] = {
    editText(kNumber, 5, 5, 60, 12),
    autoCheckBox(L"保留", kCheck, 75, 5, 50, 12),
    control(L"", kGrid, zk::win::kGridClass, WS_TABSTOP | WS_BORDER, 5, 22, 150, 50),
    defPushButton(L"确定", IDOK, 60, 76, 40, 14),
    pushButton(L"添加", kAdd, 110, 76, 40, 14),
};
const zk::win::DialogTemplate kTemplate{kDialogId, L"数值", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                        L"宋体", 9, 160, 94, kItems};
const zk::win::DialogTemplateRegistration kRegistration(kTemplate);

// 添加 makes a button while the dialog is shown, which ends the dialog.
class CNumberDialog : public CAcUiDialog {
public:
    CNumberDialog() : CAcUiDialog(kDialogId, nullptr) {}
    CNumEdit m_number;
    CGridCtrl m_grid;
    CButton m_added;

protected:
    void OnAdd() { m_added.Create(L"新按钮", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 40, 90, 62), this, kAdded); }
    void OnAdded() { EndDialog(IDOK); }
    DECLARE_MESSAGE_MAP()

    void DoDataExchange(CDataExchange* dx) override {
        CAcUiDialog::DoDataExchange(dx);
        DDX_Control(dx, kNumber, m_number);
        DDX_Control(dx, kGrid, m_grid);
    }
    BOOL OnInitDialog() override {
        CAcUiDialog::OnInitDialog();
        m_grid.SetRowCount(2);
        m_grid.SetColumnCount(2);
        m_grid.SetFixedRowCount(1);
        m_grid.SetItemText(0, 1, L"X坐标");
        m_grid.SetItemText(1, 1, L"1.000");
        m_grid.SetEditable(TRUE);
        return TRUE;
    }
};

BEGIN_MESSAGE_MAP(CNumberDialog, CAcUiDialog)
    ON_BN_CLICKED(kAdd, &CNumberDialog::OnAdd)
    ON_BN_CLICKED(kAdded, &CNumberDialog::OnAdded)
END_MESSAGE_MAP()

class NoLines : public zk::win::DialogLineSource {
public:
    zk::win::DialogInput next(std::wstring_view) override { return {zk::win::DialogInput::Kind::kEnd, {}}; }
    void print(std::wstring_view text) override { printed += text; }
    std::wstring printed;
};

// The Qt back end in use while a test runs, the user at the mouse.
class KitDialog : public ::testing::Test {
protected:
    void SetUp() override {
        zk::test::guiApp();
        m_previous = zk::win::setWindowBackend(&backend);
    }
    void TearDown() override { zk::win::setWindowBackend(m_previous); }

    NoLines lines;
    zk::gui::QtBackend backend{lines, [] { return false; }, [] { return false; }, nullptr};

private:
    zk::win::WindowBackend* m_previous = nullptr;
};

TEST_F(KitDialog, WidgetsFollowTheKitBothWaysAndEnterIsOk) {
    CNumberDialog dialog;
    QString numberShown;
    std::wstring numberInKit;
    bool fixedEditable = true, checkedInKit = false;
    QSize size;
    QObject::connect(&backend, &zk::gui::QtBackend::dialogShown, [&](zk::gui::KitDialog* d) {
        QTimer::singleShot(0, d, [&, d] {
            size = d->size();
            auto* number = d->findChild<QLineEdit*>("control971");
            auto* check = d->findChild<QCheckBox*>("control972");
            auto* grid = d->findChild<QTableWidget*>("control973");
            ASSERT_TRUE(number && check && grid);
            QTest::keyClicks(number, "1a2");  // the numeric box refuses the letter
            numberShown = number->text();
            numberInKit = zk::win::childById(dialog.m_hWnd, kNumber)->text;
            QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(6, check->height() / 2));
            checkedInKit = zk::win::childById(dialog.m_hWnd, kCheck)->check == BST_CHECKED && check->isChecked();
            fixedEditable = (grid->item(0, 1)->flags() & Qt::ItemIsEditable) != 0;
            grid->item(1, 1)->setText("2.5");  // what the cell's editor commits
            QTest::keyClick(d, Qt::Key_Return);
        });
    });
    const INT_PTR result = dialog.DoModal();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(numberShown, "12");
    EXPECT_EQ(numberInKit, L"12");
    EXPECT_TRUE(checkedInKit);
    EXPECT_EQ(size, QSize(240, 141));  // 160 x 94 dialog units of 宋体 9 pt
    EXPECT_FALSE(fixedEditable);
    EXPECT_EQ(std::wstring(dialog.m_grid.GetItemText(1, 1).GetString()), L"2.5");
    EXPECT_TRUE(lines.printed.empty()) << std::string(lines.printed.begin(), lines.printed.end());
}

TEST_F(KitDialog, AControlMadeWhileTheDialogIsShownGetsItsWidget) {
    CNumberDialog dialog;
    bool before = true;
    QString text;
    QRect place;
    QObject::connect(&backend, &zk::gui::QtBackend::dialogShown, [&](zk::gui::KitDialog* d) {
        QTimer::singleShot(0, d, [&, d] {
            [&] {
                before = d->findChild<QPushButton*>("control976") != nullptr;
                QTest::mouseClick(d->findChild<QPushButton*>("control975"), Qt::LeftButton);
                QCoreApplication::processEvents();
                auto* added = d->findChild<QPushButton*>("control976");
                ASSERT_NE(added, nullptr);
                ASSERT_TRUE(added->isVisible());
                text = added->text();
                place = added->geometry();
                QTest::mouseClick(added, Qt::LeftButton);  // its click reaches the kit
            }();
            if (!d->ended()) d->act(L"@cancel");
        });
    });
    const INT_PTR result = dialog.DoModal();
    EXPECT_FALSE(before);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(text, QString::fromStdWString(L"新按钮"));
    EXPECT_EQ(place, QRect(10, 40, 80, 22));
}

}  // namespace
