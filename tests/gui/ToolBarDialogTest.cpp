// The tool bar and the module's dialogs in the desktop host, with real events: a corner labelled
// with the mouse, COORDPARASET opened by a click on the tool bar, two of its values changed in
// the Qt dialog, OK, and the drawing saved; the settings file and the saved drawing (ezdxf)
// show the new values. The bar's dock goes when the module is unloaded.
#include <QAbstractItemView>
#include <QComboBox>
#include <QRadioButton>
#include <QDockWidget>
#include <QPushButton>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include "BarDock.h"
#include "CommandDock.h"
#include "DrawingView.h"
#include "GuiSession.h"
#include "KitDialog.h"
#include "QtBackend.h"

namespace fs = std::filesystem;

namespace {

class ToolBarDialog : public zk::test::GuiSession {};

using zk::test::type;

QPushButton* barButton(zk::gui::MainWindow& window, int id) {
    for (QDockWidget* dock : window.bars().docks())
        if (auto* b = dock->findChild<QPushButton*>(QString("button%1").arg(id))) return b;
    return nullptr;
}

std::string fileText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Whether a picture of a box shows text: dark pixels inside its frame, left of a drop-down arrow.
bool showsText(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int dark = 0;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() * 3 / 5; ++x) dark += qGray(image.pixel(x, y)) < 96;
    return dark > 3;
}

TEST_F(ToolBarDialog, ACornerIsLabelledTheParametersSetFromTheToolBarAndTheDrawingSaved) {
    zk::gui::MainWindow& window = openExample();
    QLineEdit* line = window.dock().line();
    const QString saved = QString::fromStdString((m_dir / "parameters.dxf").string());
    // The dialog as the user sees it, and what the user does in it.
    QString caption;
    QSize dialogSize;
    bool radioShownChecked = false, sawDialog = false, fontShown = false;
    QObject::connect(&window.dialogs(), &zk::gui::QtBackend::dialogShown, &window, [&](zk::gui::KitDialog* d) {
        QTimer::singleShot(0, d, [&, d] {
            sawDialog = d->isVisible();
            caption = d->windowTitle();
            dialogSize = d->size();
            auto* height = d->findChild<QLineEdit*>("control201");
            auto* quadrant = d->findChild<QRadioButton*>("control234");
            auto* ok = d->findChild<QPushButton*>("control1");
            auto* font = d->findChild<QComboBox*>("control222");
            ASSERT_TRUE(height && quadrant && ok && font);
            // The font box shows the annotation style's font even where this machine lacks it.
            fontShown = showsText(font->grab().toImage());
            height->selectAll();
            QTest::keyClicks(height, "3");
            QTest::mouseClick(quadrant, Qt::LeftButton, Qt::NoModifier, QPoint(6, quadrant->height() / 2));
            radioShownChecked = quadrant->isChecked();
            QTest::mouseClick(ok, Qt::LeftButton);
        });
    });
    bool barShown = false;
    const std::vector<std::function<void()>> steps = {
        [&] { type(line, "XYDIM"); },
        [&] { type(line, "NOD"); },
        [&] { click(512300.2, 3412799.8); },   // corner J1, snapped
        [&] { click(512290, 3412808); },       // the start of the text line
        [&] { click(512270, 3412808); },       // its direction
        [&] { type(line, "COORDDIM"); },
        [&] {
            QPushButton* parameters = barButton(window, 712);
            ASSERT_NE(parameters, nullptr);
            barShown = parameters->isVisible() && parameters->text() == QString::fromStdWString(L"参数设置");
            QTest::mouseClick(parameters, Qt::LeftButton);
        },
        [&] { type(line, "SAVEAS"); },
        [&] { type(line, saved); },
        [&] { window.close(); },
    };
    EXPECT_EQ(runSteps(steps), steps.size());
    const QString transcript = window.dock().transcript();
    EXPECT_TRUE(barShown);
    EXPECT_EQ(window.bars().docks().size(), 1u);
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(caption, QString::fromStdWString(L"坐标标注参数设置"));
    EXPECT_EQ(dialogSize, QSize(437, 203));  // the template's client size in pixels
    EXPECT_TRUE(radioShownChecked);
    EXPECT_TRUE(fontShown);
    EXPECT_TRUE(transcript.contains("COORDPARASET")) << transcript.toStdString();
    EXPECT_NE(fileText(m_dir / "registry.ini").find("CoordUCS=1"), std::string::npos) << fileText(m_dir / "registry.ini");
    ASSERT_TRUE(fs::exists(saved.toStdString())) << transcript.toStdString();
    const std::string check = std::string(ZK_SYSTEM_PYTHON " " ZK_TEST_SOURCE_DIR "/tests/gui/check_parameters.py ") +
                              saved.toStdString();
    EXPECT_EQ(std::system(check.c_str()), 0) << transcript.toStdString();
}

// The colour and line weight boxes show their entries. Esc in the dialog cancels it: nothing is
// stored. Unloading the module takes the bar's dock away.
TEST_F(ToolBarDialog, EscCancelsTheDialogAndUnloadingTheModuleRemovesTheBar) {
    zk::gui::MainWindow& window = openExample();
    QLineEdit* line = window.dock().line();
    bool sawDialog = false;
    // The colour and line weight boxes show their entries, closed and in their open lists.
    std::vector<std::string> blank;
    QObject::connect(&window.dialogs(), &zk::gui::QtBackend::dialogShown, &window, [&](zk::gui::KitDialog* d) {
        QTimer::singleShot(0, d, [&, d] {
            sawDialog = d->isVisible();
            for (const char* name : {"control204", "control205"}) {
                auto* box = d->findChild<QComboBox*>(name);
                if (box == nullptr || !showsText(box->grab().toImage())) blank.push_back(std::string(name) + " closed");
                if (box == nullptr) continue;
                box->showPopup();
                if (!showsText(box->view()->grab().toImage())) blank.push_back(std::string(name) + " list");
                box->hidePopup();
            }
            QTest::mouseClick(d->findChild<QRadioButton*>("control234"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
            QTest::keyClick(d, Qt::Key_Escape);
        });
    });
    size_t docksWithBar = 0;
    const std::vector<std::function<void()>> steps = {
        [&] { type(line, "COORDDIM"); },
        [&] {
            docksWithBar = window.bars().docks().size();
            QTest::mouseClick(barButton(window, 712), Qt::LeftButton);
        },
        [&] { type(line, "ARX"); },
        [&] { type(line, "U"); },
        [&] { type(line, "zelkova"); },
        [&] { window.input().end(); },
    };
    EXPECT_EQ(runSteps(steps), steps.size());
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(blank, std::vector<std::string>{});
    EXPECT_EQ(docksWithBar, 1u);
    EXPECT_TRUE(window.bars().docks().empty());
    EXPECT_EQ(fileText(m_dir / "registry.ini").find("CoordUCS=1"), std::string::npos);
}

}  // namespace
