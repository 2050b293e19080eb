// Where the status-bar progress meter goes; never into the transcript.
#pragma once
#include <string>
#include <string_view>

namespace zk::ed {

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void start(std::wstring_view label, int minPos, int maxPos) = 0;
    // pos lies in [minPos, maxPos] (the editor clamps it).
    virtual void setPosition(int pos) = 0;
    virtual void finish() = 0;
};

// A text bar on standard error, drawn only when standard error is a terminal; redrawn only
// when the shown percentage changes.
class TerminalProgressBar : public ProgressSink {
public:
    TerminalProgressBar();
    void start(std::wstring_view label, int minPos, int maxPos) override;
    void setPosition(int pos) override;
    void finish() override;

private:
    void draw(int percent);
    bool m_tty;
    bool m_active = false;
    std::string m_label;
    int m_min = 0, m_max = 0, m_shown = -1;
};

}  // namespace zk::ed
