# The rules of the day journal, the search and the maintenance windows
# (preferences, backup, restore, data information, categories), each with one
# change that breaks it (see scripts/break-check.py).

BREAKS = [
    # Day journal: writing a day.
    dict(rule="A day's text written for the first time and changed again before another date is shown stays one row holding the latest text",
         file="views/journal/frmJournal.cpp",
         find="""        DjRecordExists = 1;
        break;
    case SaveResult::Deleted:""",
         into="""        break;
    case SaveResult::Deleted:""",
         tests=["journal_views_tests"]),
    # The journal's list of the day's items.
    dict(rule="The journal's day list shows a day's undated open actions before its done ones",
         file="views/journal/JournalStore.cpp",
         find="""QStringLiteral(" ORDER BY n.NaCompleteChk, n.NaStartDueDate, n.NaOrder, \"""",
         into="""QStringLiteral(" ORDER BY n.NaStartDueDate, n.NaOrder, \"""",
         tests=["journal_views_tests", "app_rules_tests"]),
    # Search.
    dict(rule="Each search replaces the hits of the previous one in the search window's list",
         file="views/journal/frmSearch.cpp",
         find="""    lvList->clear();
    const SearchScope scope = currentScope();""",
         into="""    const SearchScope scope = currentScope();""",
         tests=["journal_views_tests", "app_rules_tests"]),
    # Preferences.
    dict(rule="Saving the preferences rebuilds the week view, so its days show the new settings at once",
         file="maintenance/frmPref.cpp",
         find="""{"frmProject", "SetPrjDetail"},    {"frmWeek", "VelCalendar1_Click"}, {"frmAction", "SetActionList"},""",
         into="""{"frmProject", "SetPrjDetail"},    {"frmAction", "SetActionList"},""",
         tests=["maintenance_tests", "app_tests", "app_rules_tests"]),
    # Backup.
    dict(rule="A backup beyond the number kept deletes the oldest backups of the folder, never the newest",
         file="maintenance/BackupStore.cpp",
         find="""        const QString path = QDir(folder).filePath(ours[i]);
        if (!QFile::remove(path))
            throw DlError(kErrPathAccess, QStringLiteral("'%1' 파일을 지울 수 없습니다.").arg(path), source());
        deleted << ours[i];""",
         into="""        const QString path = QDir(folder).filePath(ours[ours.size() - 1 - i]);
        if (!QFile::remove(path))
            throw DlError(kErrPathAccess, QStringLiteral("'%1' 파일을 지울 수 없습니다.").arg(path), source());
        deleted << ours[ours.size() - 1 - i];""",
         tests=["maintenance_tests"]),
    # Restore.
    dict(rule="After a restore the home view is in front and the tab strip marks the home tab, whichever tab was marked before",
         file="shell/frmMain.cpp",
         find="""        if (tabStrip_->currentIndex() != tab - 1) {
            const QSignalBlocker quiet(tabStrip_);
            tabStrip_->setCurrentIndex(tab - 1);
        }
        break;""",
         into="""        break;""",
         tests=["app_tests", "shell_tests"]),
    # Data information window.
    dict(rule="The data information window counts done next actions as done and open ones as open",
         file="maintenance/DataInfoStore.cpp",
         find="""        "SELECT count(*) FROM TNextActionTable WHERE NaCompleteChk = 1",
        "SELECT count(*) FROM TNextActionTable WHERE NaCompleteChk = 0",""",
         into="""        "SELECT count(*) FROM TNextActionTable WHERE NaCompleteChk = 0",
        "SELECT count(*) FROM TNextActionTable WHERE NaCompleteChk = 1",""",
         tests=["maintenance_tests", "app_tests"]),
    # Category management window.
    dict(rule="Closing the category window with OK refills the views' category filters, each keeping its choice",
         file="maintenance/CategoryWindows.cpp",
         find="""    // The views' filters show the kinds the editor changes.
    RefreshCatCombos();""",
         into="""    // The views' filters show the kinds the editor changes.""",
         tests=["maintenance_tests", "app_tests", "app_rules_tests"]),
    # Per-kind category editor.
    dict(rule="OK in the special-day category editor makes the special-day window's filter show the category selected in the editor",
         file="maintenance/CategoryRefresh.cpp",
         find="""        const int i = name.isEmpty() ? -1 : box->findText(name);""",
         into="""        const int i = name.isEmpty() ? -1 : box->findText(box->currentText());""",
         tests=["maintenance_tests", "app_rules_tests"]),
]
