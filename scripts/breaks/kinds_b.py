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
]
