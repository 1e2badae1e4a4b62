/*
 * Installs a presenter that records a test failure and answers at once, showing nothing.
 */
#include "Unanswered.h"

#include "MsgBox.h"

#include <gtest/gtest.h>

namespace dl::test {

void FailUnansweredBoxes()
{
    SetMsgBoxPresenter([](const MsgBoxCall& call) {
        ADD_FAILURE() << "A message box no test answered (use dl::MsgBoxScript): \"" << call.title.toStdString()
                      << "\": \"" << call.text.toStdString() << "\"; closed as by Escape.";
        // ADD_FAILURE doesn't end the function, so the caller still gets a result.
        return ClosedBoxResult(call.buttons());
    });
}

} // namespace dl::test
