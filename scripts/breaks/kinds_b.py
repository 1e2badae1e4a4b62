# Rules whose tests once set up the very state they checked, or tried a
# stored "not 0" value with one value only; each row's slip now fails a test
# (see scripts/break-check.py).

BREAKS = [
    # Stored values other than the one the tests used.
    dict(rule="A restored backup whose DBPassChk is -1 (yes, as the preferences window stores it) asks for the password at the next start",
         file="maintenance/BackupStore.cpp",
         find="""    DBPassChk = rs.Long("DBPassChk") != 0;""",
         into="""    DBPassChk = rs.Long("DBPassChk") == 1;""",
         tests=["maintenance_tests"], filter="RestoreTest.*"),
    dict(rule="A journal lock number out of 0 to 2 locks nothing",
         file="views/journal/frmJournal.cpp",
         find="""    if ((JnalPassChk == 1 && !JnalUnlocked) || JnalPassChk == 2)""",
         into="""    if ((JnalPassChk == 1 && !JnalUnlocked) || JnalPassChk >= 2)""",
         tests=["journal_views_tests"]),

    # Focus the program gives, checked from a start where it is elsewhere.
    dict(rule="A project selected from outside with an action puts the focus on the action list",
         file="views/projects/ProjectView.cpp",
         find="""    else
        lvAct->setFocus(Qt::OtherFocusReason);""",
         into="""""",
         tests=["projects_views_tests"]),
    dict(rule="The calendar-entry window's refusal of a blank subject puts the focus back into the subject",
         file="views/week/WeekDialogs.cpp",
         find="""        vtxtSubject->SetText(QString());
        vtxtSubject->setFocus();""",
         into="""        vtxtSubject->SetText(QString());""",
         tests=["week_tests"]),
    dict(rule="The special-day window's refusal of a blank title puts the focus back into the title",
         file="views/week/WeekDialogs.cpp",
         find="""        txtTitle->clear();
        txtTitle->setFocus();""",
         into="""        txtTitle->clear();""",
         tests=["week_tests"]),
    dict(rule="A contact's date box left by a click with no date in it takes the focus back",
         file="views/contacts/frmContPop.cpp",
         find="""    MsgBox(QStringLiteral("날짜를 정확히 입력하세요"), vbOKOnly);
    box->setFocus();""",
         into="""    MsgBox(QStringLiteral("날짜를 정확히 입력하세요"), vbOKOnly);""",
         tests=["contacts_tests"], filter="ContactsWidgetTest.*"),
    dict(rule="A contact's date box left by a click with no date in it has its whole text selected",
         file="views/contacts/frmContPop.cpp",
         find="""    QTimer::singleShot(0, box, [box] { box->selectAll(); });
    checkingDate_ = false;""",
         into="""    checkingDate_ = false;""",
         tests=["contacts_tests"], filter="ContactsWidgetTest.*"),
    dict(rule="A contact window deleted while its focused date box holds no date asks only its delete question",
         file="views/contacts/frmContPop.cpp",
         find="""isVisible() && !closing_)""",
         into="""isVisible())""",
         tests=["contacts_tests"], filter="ContactsWidgetTest.*"),
    dict(rule="The sign-in window opens with the focus in its password box",
         file="shell/PasswordWindows.cpp",
         find="""            move(screen->availableGeometry().center() - rect().center());
    }
    txtPassword()->setFocus();""",
         into="""            move(screen->availableGeometry().center() - rect().center());
    }""",
         tests=["app_tests"], filter="StartupTest.*"),
]
