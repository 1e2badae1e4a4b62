#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace dl {

// Buttons, icons and default-button flags, added together into one style
// number (for example vbYesNo + vbQuestion).
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// Which button closed the box.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MsgBoxCall {
    QString text;
    int style = 0;
    QString title;
    int buttons() const { return style & 0x0F; }
    int icon() const { return style & 0xF0; }
};

// Shows a message box and returns the button pressed. An empty title gives the
// program's title.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());

// A handler that answers boxes in place of the user (tests install one).
using MsgBoxHandler = std::function<int(const MsgBoxCall&)>;
MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler);

// What shows a box to the user: the desktop layer installs it
// (InstallDesktopPlatform). Without one, a box is answered as if closed by
// Escape (ClosedBoxResult). A handler set by SetMsgBoxHandler comes first.
MsgBoxHandler SetMsgBoxPresenter(MsgBoxHandler presenter);

// The results of a button set's buttons, in their order on the box.
std::vector<int> ButtonResults(int buttons);
// The answer of a box closed by Escape or its close box: Cancel where there
// is one, else No, else its only button.
int ClosedBoxResult(int buttons);

// Answers the coming boxes in order and records each one. Boxes beyond the
// scripted answers are recorded and closed with the first button (OK, Yes,
// Abort or Retry). Restores the previous handler when it goes.
class MsgBoxScript {
public:
    MsgBoxScript();
    explicit MsgBoxScript(std::initializer_list<int> answers);
    ~MsgBoxScript();
    MsgBoxScript(const MsgBoxScript&) = delete;
    MsgBoxScript& operator=(const MsgBoxScript&) = delete;

    void answer(int result) { answers_.push_back(result); }
    const std::vector<MsgBoxCall>& calls() const { return calls_; }
    QStringList texts() const;
    int count() const { return static_cast<int>(calls_.size()); }
    const MsgBoxCall& last() const { return calls_.back(); }
    void clear() { calls_.clear(); }

private:
    int handle(const MsgBoxCall& call);
    std::deque<int> answers_;
    std::vector<MsgBoxCall> calls_;
    MsgBoxHandler previous_;
};

} // namespace dl
