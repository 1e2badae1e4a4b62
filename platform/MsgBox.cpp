#include "MsgBox.h"

#include "DlError.h"

#include <QApplication>
#include <QMessageBox>

namespace dl {
namespace {

MsgBoxHandler& handlerSlot()
{
    static MsgBoxHandler handler;
    return handler;
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int result;
};

std::vector<ButtonSpec> buttonsFor(int buttons)
{
    switch (buttons) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}

int firstButtonResult(int buttons)
{
    return buttonsFor(buttons).front().result;
}

int showRealBox(const MsgBoxCall& call)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(call.title);
    box.setText(call.text);
    box.setTextFormat(Qt::PlainText);
    switch (call.icon()) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    const auto specs = buttonsFor(call.buttons());
    for (const auto& s : specs)
        box.addButton(s.button);
    std::size_t defaultIndex = 0;
    if (call.style & vbDefaultButton2)
        defaultIndex = 1;
    else if (call.style & vbDefaultButton3)
        defaultIndex = 2;
    if (defaultIndex < specs.size())
        box.setDefaultButton(specs[defaultIndex].button);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& s : specs)
        if (s.button == clicked)
            return s.result;
    // Closed by Escape or the window's close box: Cancel where there is one.
    for (const auto& s : specs)
        if (s.result == vbCancel)
            return vbCancel;
    return specs.size() == 1 ? specs.front().result : vbNo;
}

} // namespace

int MsgBox(const QString& text, int style, const QString& title)
{
    MsgBoxCall call{text, style, title.isEmpty() ? AppTitle() : title};
    if (handlerSlot())
        return handlerSlot()(call);
    return showRealBox(call);
}

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler)
{
    MsgBoxHandler previous = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return previous;
}

MsgBoxScript::MsgBoxScript()
{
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
    calls_.push_back(call);
    if (answers_.empty())
        return firstButtonResult(call.buttons());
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
