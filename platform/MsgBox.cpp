/*
 * Routes each box to the installed handler, else to the presenter, else to a computed Escape
 * answer. Both setters return the function they replace, which lets MsgBoxScript install itself
 * and later put the earlier handler back. Nested scripts must therefore end in reverse order of
 * creation.
 */
#include "MsgBox.h"

#include "DlError.h"

#include <utility>

namespace dl {
namespace {

MsgBoxHandler& handlerSlot()
{
    static MsgBoxHandler handler;
    return handler;
}

MsgBoxHandler& presenterSlot()
{
    static MsgBoxHandler presenter;
    return presenter;
}

} // namespace

int MsgBox(const QString& text, int style, const QString& title)
{
    MsgBoxCall call{text, style, title.isEmpty() ? AppTitle() : title};
    if (handlerSlot())
        return handlerSlot()(call);
    if (presenterSlot())
        return presenterSlot()(call);
    // Nobody to ask: the box counts as closed by Escape.
    return ClosedBoxResult(call.buttons());
}

MsgBoxHandler SetMsgBoxPresenter(MsgBoxHandler presenter)
{
    return std::exchange(presenterSlot(), std::move(presenter));
}

std::vector<int> ButtonResults(int buttons)
{
    // Takes the button bits alone: style 36 (vbYesNo + vbQuestion) arrives as 4. Unlisted values
    // count as a lone OK.
    switch (buttons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

// vbYesNoCancel gives 2, vbYesNo has no Cancel and gives 7, and vbOKOnly gives its single result,
// 1.
int ClosedBoxResult(int buttons)
{
    const std::vector<int> results = ButtonResults(buttons);
    for (int r : results)
        if (r == vbCancel)
            return vbCancel;
    return results.size() == 1 ? results.front() : vbNo;
}

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler)
{
    return std::exchange(handlerSlot(), std::move(handler));
}

MsgBoxScript::MsgBoxScript()
{
    // The lambda holds this, so it must not stay installed after the object is gone.
    previous_ = SetMsgBoxHandler([this](const MsgBoxCall& c) { return handle(c); });
}

MsgBoxScript::MsgBoxScript(std::initializer_list<int> answers) : MsgBoxScript()
{
    answers_.assign(answers.begin(), answers.end());
}

MsgBoxScript::~MsgBoxScript()
{
    SetMsgBoxHandler(std::move(previous_));
}

int MsgBoxScript::handle(const MsgBoxCall& call)
{
    // Recorded before an answer is chosen, so unscripted boxes show up in calls_ too.
    calls_.push_back(call);
    if (answers_.empty())
        return ButtonResults(call.buttons()).front();
    const int result = answers_.front();
    answers_.pop_front();
    return result;
}

QStringList MsgBoxScript::texts() const
{
    QStringList out;
    for (const auto& c : calls_)
        out << c.text;
    return out;
}

} // namespace dl
