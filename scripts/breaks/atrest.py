# Left alone, the program does nothing: the hover checks of the control
# family run only while the mouse can be over their control and moves, and
# the status bar's clock looks again only as a minute begins.

BREAKS = [
    dict(rule="A shown control whose mouse is elsewhere runs no hover check",
         file="controls/common/HoverCheck.cpp",
         find="""    if (MayBeUnderMouse(control_))
        timer_.start();""",
         into="""    timer_.start();""",
         tests=["test_velcheckbutton", "test_vellabel", "app_tests"],
         filter="*Hover*:*AtRest*"),
    # No row for the check started by the enter event: with the pointer
    # tracked, the move that comes with every enter starts it as well.
    dict(rule="The hover check ends once a check finds the mouse gone",
         file="controls/common/HoverCheck.cpp",
         find="""    if (!hovered_ && !MayBeUnderMouse(control_)) {
        timer_.stop();
        return;
    }""",
         into="""    if (!hovered_ && !MayBeUnderMouse(control_))
        return;""",
         tests=["test_velcheckbutton", "test_vellabel"], filter="*Hover*"),
    dict(rule="The hover check ends once the mouse rests where the last checks found it, and the hover stays",
         file="controls/common/HoverCheck.cpp",
         find="""    if (stillChecks_ >= kRestingChecks)
        timer_.stop();""",
         into="""    if (false)
        timer_.stop();""",
         tests=["test_velcheckbutton", "test_vellabel", "app_tests"],
         filter="*Hover*:*AtRest*"),
    dict(rule="A mouse that rested on a control and leaves it is seen by its leave",
         file="controls/common/HoverCheck.cpp",
         find="""        case QEvent::Leave:
        case QEvent::EnabledChange:""",
         into="""        case QEvent::EnabledChange:""",
         tests=["test_velcheckbutton", "test_vellabel", "app_tests"],
         filter="*Hover*:*AtRest*"),
    dict(rule="A move over a control whose check rests starts the check again",
         file="controls/common/HoverCheck.cpp",
         find="""            if (!timer_.isActive())
                pollAndFollow();
            else
                stillChecks_ = 0;""",
         into="""            if (timer_.isActive())
                stillChecks_ = 0;""",
         tests=["test_velcheckbutton"], filter="*Hover*"),
    # No row for the check made as the control hides: hiding a widget under
    # the mouse sends it a leave, which makes the same check.
    dict(rule="A control reached by a drag with the left button down shows the hover and the pressed look",
         file="controls/common/HoverCheck.cpp",
         find="""    return hovered_ ||
        (control_->isVisible() && QRect(control_->mapToGlobal(QPoint(0, 0)), control_->size()).contains(global));""",
         into="""    return hovered_;""",
         tests=["test_velcheckbutton"], filter="*Hover*"),
    dict(rule="A hovered control left by a drag while its check rests reports the mouse gone",
         file="controls/common/HoverCheck.cpp",
         find="""    return hovered_ ||
        (control_->isVisible()""",
         into="""    return false ||
        (control_->isVisible()""",
         tests=["test_velcheckbutton"], filter="*Hover*"),
    dict(rule="The status bar's date and time look again as the next minute begins",
         file="shell/frmMain.cpp",
         find="""    clockTimer_->start(60000 - intoMinute + 50);""",
         into="""    clockTimer_->start(60000);""",
         tests=["shell_tests"], filter="MainWindowTest.StatusBar*"),
]
