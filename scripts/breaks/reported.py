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
    # A tick the data file cannot take is told, then drawn back.
    dict(rule="A tick in the next-action view that cannot be stored is drawn back after its box",
         file="views/projects/ActionView.cpp",
         find="""        ReportError(e);
        DrawTickBack(lvList, key, ticked, paint);""",
         into="""        ReportError(e);""",
         tests=["app_tests"], filter="LazyFill.*"),
    dict(rule="A tick in the project view's action list that cannot be stored is told in a box and drawn back",
         file="views/projects/ProjectView.cpp",
         find="""    } catch (const DlError& e) {
        ReportError(e);
        DrawTickBack(lvAct, key, ticked, paint);
    }""",
         into="""    } catch (const DlError&) {
    }""",
         tests=["app_tests"], filter="LazyFill.*"),
    dict(rule="A tick in the home view's day lists that cannot be stored is drawn back after its box",
         file="views/home/HomeView.cpp",
         find="""        if (r && done != ticked) {
            setTickQuietly(r, done);""",
         into="""        if (false) {
            setTickQuietly(r, done);""",
         tests=["app_tests"], filter="LazyFill.*"),
    dict(rule="A tick in the week view's day lists that cannot be stored is drawn back after its box",
         file="views/week/frmWeek.cpp",
         find="""        if (row && done != ticked) {
            checkGuard_ = true;""",
         into="""        if (false) {
            checkGuard_ = true;""",
         tests=["app_tests"], filter="LazyFill.*"),
    dict(rule="A tick drawn back shows what the file holds when the file can be read",
         file="viewsync/UpdateLists.cpp",
         find="""        return rs.Eof() ? before : rs.Long("NaCompleteChk") == 1;""",
         into="""        return !before;""",
         tests=["projects_views_tests"]),
]
