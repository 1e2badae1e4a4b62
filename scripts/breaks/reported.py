# Rules that slips made on purpose in a copy got past once: each now has a
# test that fails on its slip (see scripts/break-check.py).

BREAKS = [
    dict(rule="A row selected again after a save or a move to today takes the keyboard: its list gets the focus, and the home view's project panel follows the row",
         file="viewsync/UpdateLists.cpp",
         find="""            lv->setFocus(Qt::OtherFocusReason);""",
         into="""""",
         tests=["app_tests"], filter="HomeRules.*:MenuRules.*"),
    dict(rule="\"연계된 연락처 조회...\" of the next-action view asks for the password before it opens a private contact while private items are hidden",
         file="views/projects/ActionMenus.cpp",
         find="""    if (PrivateView == 3 && GetContPrivateChk(contNo) == 1 && !ConfirmPrivateItemPassword(view))""",
         into="""    if (false)""",
         tests=["app_tests"], filter="MenuRules.*"),
    dict(rule="The contact detail marks the second anniversary lunar by its own lunar flag",
         file="views/contacts/ContactStore.cpp",
         find="""    sday(c.ContSday2Title, c.ContSday2, c.ContSday2m, c.ContSday2t);""",
         into="""    sday(c.ContSday2Title, c.ContSday2, c.ContSday1m, c.ContSday2t);""",
         tests=["contacts_tests"]),
    dict(rule="A contact's second anniversary is read with its own lunar flag",
         file="views/contacts/ContactStore.cpp",
         find="""    c.ContSday2m = static_cast<int>(rs.Long("ContSday2m"));""",
         into="""    c.ContSday2m = static_cast<int>(rs.Long("ContSday1m"));""",
         tests=["contacts_tests"]),
    dict(rule="A backup chosen under another name shows when it was last written in local time",
         file="maintenance/BackupStore.cpp",
         find="""        return file.lastModified().toString(""",
         into="""        return file.lastModified().toUTC().toString(""",
         tests=["maintenance_tests"]),
    dict(rule="The day's text saved as the focus leaves it while the journal view fills reports its failure in a box",
         file="views/journal/frmJournal.cpp",
         find="""        const AskedByUser asked;
        try {
            result = SaveJournal""",
         into="""        try {
            result = SaveJournal""",
         tests=["journal_views_tests"]),
    dict(rule="A backup whose name's digits make no real date and time shows the file's last-modified time, not those digits",
         file="maintenance/BackupStore.cpp",
         find="""    if (!IsBackupFileName(fileName) || !QDate::fromString(digits.left(8), QStringLiteral("yyyyMMdd")).isValid() ||
        !QTime::fromString(digits.mid(8), QStringLiteral("HHmmss")).isValid())""",
         into="""    if (!IsBackupFileName(fileName))""",
         tests=["maintenance_tests"]),
]
