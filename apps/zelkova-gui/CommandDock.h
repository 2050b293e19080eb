// The command-line dock: the transcript (prompts, echoed input, what commands print) above a
// line where commands and answers are typed, read exactly as script lines. Up and Down walk
// the lines typed before.
#pragma once
#include <QDockWidget>
#include <QStringList>
#include <string>

class QLineEdit;
class QPlainTextEdit;

namespace zk::gui {

class CommandDock : public QDockWidget {
    Q_OBJECT
public:
    explicit CommandDock(QWidget* parent = nullptr);

    // Adds transcript text (prompts included) at the end.
    void append(const QString& text);
    QString transcript() const;
    QLineEdit* line() const { return m_line; }

signals:
    // A line typed and ended with Enter.
    void lineEntered(const QString& line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();

    QPlainTextEdit* m_history;
    QLineEdit* m_line;
    QStringList m_typed;
    int m_recall = 0;  // index into m_typed while walking it
};

}  // namespace zk::gui
