# Rules whose slips no test held before: each now has a test that fails on
# its slip (see scripts/break-check.py).

BREAKS = [
    dict(rule="The memo pad brought to the front (its tab, F6, the View menu's entry) puts the focus into its search box",
         file="views/collect/MemoView.cpp",
         find="""    txtSearch->setFocus(Qt::OtherFocusReason);""",
         into="""""",
         tests=["app_tests"], filter="KeysWhereTheFocusIs.*Memo*"),
    dict(rule="A wrong journal password sent with \"잠금해제\" gives the focus back to the password box",
         file="views/journal/frmJournal.cpp",
         find="""        MsgBox(u("암호를 확인하세요."), vbOKOnly);
        txtPassword->setFocus(Qt::OtherFocusReason);""",
         into="""        MsgBox(u("암호를 확인하세요."), vbOKOnly);""",
         tests=["journal_views_tests"], filter="JournalViewTest.*"),
    dict(rule="A contact whose second anniversary falls in the shown week shows on its day, also when its first does not",
         file="views/week/WeekStore.cpp",
         find="""substr(ContSday2, -5) IN (%1) ORDER BY ContLook""",
         into="""0 ORDER BY ContLook""",
         tests=["week_tests"], filter="WeekView.*"),
    dict(rule="A backup of version 1.1 is restored and the program ends for the upgrade",
         file="maintenance/BackupStore.cpp",
         find="""version == QLatin1String("2.0") || version == QLatin1String("1.1");""",
         into="""version == QLatin1String("2.0");""",
         tests=["maintenance_tests"], filter="RestoreTest.*"),
]
