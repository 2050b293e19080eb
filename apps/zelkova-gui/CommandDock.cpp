/*
 * Shows a transcript above an input line and emits each entered line as a signal; running it is
 * left to the receiver. Text comes back for display only through append, so entering a line does
 * not itself add it to the transcript. An event filter on both boxes lets the window's shortcuts
 * through and gives the input line its recall keys.
 */
#include "CommandDock.h"
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zk::gui {

CommandDock::CommandDock(QWidget* parent) : QDockWidget(tr("Command line"), parent) {
    setObjectName("commandLine");
    // The closable feature is left out, so the dock has no close button.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    m_history = new QPlainTextEdit(body);
    m_history->setReadOnly(true);
    m_history->setMaximumBlockCount(5000);
    m_history->setObjectName("transcript");
    m_history->installEventFilter(this);
    m_line = new QLineEdit(body);
    m_line->setObjectName("commandInput");
    m_line->installEventFilter(this);
    layout->addWidget(m_history);
    layout->addWidget(m_line);
    setWidget(body);
    connect(m_line, &QLineEdit::returnPressed, this, &CommandDock::enter);
}

void CommandDock::append(const QString& text) {
    // textCursor returns a copy, so moving it leaves the user's selection alone. The text goes in
    // without a new paragraph, which keeps a prompt and what follows it on one line.
    QTextCursor end = m_history->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    m_history->verticalScrollBar()->setValue(m_history->verticalScrollBar()->maximum());
}

QString CommandDock::transcript() const { return m_history->toPlainText(); }

void CommandDock::enter() {
    const QString text = m_line->text();
    m_line->clear();
    // Blank lines and immediate repeats are not remembered, but they are still emitted below,
    // since a bare Enter can be an answer.
    if (!text.trimmed().isEmpty() && (m_typed.isEmpty() || m_typed.last() != text)) m_typed.append(text);
    m_recall = m_typed.size();
    emit lineEntered(text);
}

namespace {

// Whether the key is the shortcut of one of the window's menu commands.
bool windowShortcut(const QWidget* window, const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    for (const QAction* action : window->findChildren<QAction*>())
        if (action->isEnabled() && action->shortcuts().contains(pressed)) return true;
    return false;
}

}  // namespace

bool CommandDock::eventFilter(QObject* watched, QEvent* event) {
    // The window's shortcuts (Ctrl+E zooms to the extents) win over the editing keys the text
    // boxes would take for themselves (Ctrl+E goes to the end of the line on X11).
    if ((watched == m_line || watched == m_history) && event->type() == QEvent::ShortcutOverride &&
        windowShortcut(window(), *static_cast<QKeyEvent*>(event)))
        return true;
    // From here on only key presses in the input line matter; the transcript keeps its own Up and
    // Down.
    if (watched != m_line || event->type() != QEvent::KeyPress) return QDockWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && !m_typed.isEmpty()) {
        // The index may equal the list's size, which stands for the empty line after the newest
        // entry. With A and B typed it starts at 2: Up shows B, Up again A, and a third Up stays
        // at A; Down twice ends on the empty line.
        m_recall = std::clamp(m_recall + (key == Qt::Key_Up ? -1 : 1), 0, int(m_typed.size()));
        m_line->setText(m_recall < m_typed.size() ? m_typed[m_recall] : QString());
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}

}  // namespace zk::gui
