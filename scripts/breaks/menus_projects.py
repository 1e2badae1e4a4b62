# The rules of the main window, its menus and context menus, the project
# commands, and the next-action and project views and editing windows, each
# with one change that breaks it (see scripts/break-check.py).

BREAKS = [
    # The main window, its menus and its windows.
    dict(rule="Each tab of the main window shows its own view: the memo tab the memo view, the journal tab the journal view",
         file="shell/frmMain.cpp",
         find="""        {"메모장", "메모장 (F6)", "icoMemo", "frmMemo", "mnuView_Memo"},
        {"일일기록", "일일기록부 (F7)", "icoJnl", "frmJournal", "mnuView_Journal"},""",
         into="""        {"메모장", "메모장 (F6)", "icoMemo", "frmJournal", "mnuView_Memo"},
        {"일일기록", "일일기록부 (F7)", "icoJnl", "frmMemo", "mnuView_Journal"},""",
         tests=["shell_tests", "app_tests"]),
    dict(rule="The items of the tool bar's new-item menu open the window of their own kind: \"달력정보...\" a calendar entry, \"프로젝트...\" a project",
         file="shell/frmMain.cpp",
         find="""{"drpInfo", "mnuEdit_New_Info"},
        {"drpPrj", "mnuEdit_New_Prj"},""",
         into="""{"drpInfo", "mnuEdit_New_Prj"},
        {"drpPrj", "mnuEdit_New_Info"},""",
         tests=["shell_tests", "app_tests"]),
    dict(rule="The update check at start-up says nothing when the program is current; only the Help menu's check says \"최신버전입니다.\"",
         file="shell/frmMain.cpp",
         find="""        if (reply == kVersion) {
            if (fromMenu)
                MsgBox(u("최신버전입니다."), vbOKOnly, title);""",
         into="""        if (reply == kVersion) {
                MsgBox(u("최신버전입니다."), vbOKOnly, title);""",
         tests=["shell_tests"]),
    dict(rule="Showing or hiding private items rebuilds every list of next actions too, so private actions appear or leave at once",
         file="shell/frmMain.cpp",
         find="""        CallViewProc(QString::fromLatin1(p[0]), QString::fromLatin1(p[1]));
    RefreshAllViews();""",
         into="""        CallViewProc(QString::fromLatin1(p[0]), QString::fromLatin1(p[1]));""",
         tests=["shell_tests", "app_tests"]),
    dict(rule="The data-version check at start-up takes a stored version \"2.1\" with blanks around it as current",
         file="viewsync/Startup.cpp",
         find="""return rs.Eof() ? QString() : rs.Text("DBVer").trimmed();""",
         into="""return rs.Eof() ? QString() : rs.Text("DBVer");""",
         tests=["shell_tests", "app_tests"]),
    # Context menus and the commands behind them.
    dict(rule="\"연계된 연락처 조회...\" of the next-action list opens the contact the selected action names",
         file="views/projects/ActionMenus.cpp",
         find="""    const qint32 contNo = row->text(3).toInt();
    if (PrivateView == 3 && GetContPrivateChk(contNo) == 1 && !ConfirmPrivateItemPassword(view))""",
         into="""    const qint32 contNo = row->text(5).toInt();
    if (PrivateView == 3 && GetContPrivateChk(contNo) == 1 && !ConfirmPrivateItemPassword(view))""",
         tests=["app_tests", "projects_views_tests"]),
    dict(rule="\"다음행동 추가...\" of the home view's project panel opens a new action linked to the project the panel shows",
         file="views/home/HomeMenus.cpp",
         find="""[v] { OpenActionWindow(0, 0, 0, v->PrjLabelTag().toInt(), 1); });""",
         into="""[v] { OpenActionWindow(0, 0, 0, v->PrjLabelTag().toInt(), 0); });""",
         tests=["app_tests", "home_tests"]),
    dict(rule="A project whose stored colour is a status colour takes the colour of its new status when its status is set from the project list's menu",
         file="views/projects/ProjectStore.cpp",
         find="""        if (statusColor)
            color = GetPrjStatusColor(status);""",
         into="""        if (statusColor)
            color = GetPrjStatusColor(p->PrjStatus);""",
         tests=["app_tests", "projects_views_tests"]),
    dict(rule="\"선택항목 오늘날짜로 변경\" on a timed action changes only its date: its start and end times stay",
         file="views/home/HomeStore.cpp",
         find="""        d.Execute(QStringLiteral("UPDATE TNextActionTable SET NaStartDueDate = ?1, NaDatedChk = 1 WHERE NaNo = ?2"),""",
         into="""        d.Execute(QStringLiteral("UPDATE TNextActionTable SET NaStartDueDate = ?1, NaDatedChk = 1, NaTimedChk = 0, "
                                 "NaStartTime = '', NaEndTime = '' WHERE NaNo = ?2"),""",
         tests=["app_tests", "home_tests"]),
    dict(rule="\"프로젝트로 변경...\" in the home view selects the converted action's row again once the project window has closed",
         file="views/home/HomeMenus.cpp",
         find="""    OpenProjectFromAction(n);
    SelectItemInView(n);""",
         into="""    OpenProjectFromAction(n);""",
         tests=["app_tests", "home_tests"]),
    # The editing windows.
    dict(rule="The next-action window stores a timed action's end time from its end-time picker",
         file="views/projects/edit/frmActionPop.cpp",
         find="""t.SetField(QStringLiteral("NaEndTime"), timed ? dtpTimeTo->time()""",
         into="""t.SetField(QStringLiteral("NaEndTime"), timed ? dtpTimeFrom->time()""",
         tests=["projects_edit_tests", "app_tests"]),
    dict(rule="In the time picker's 12-hour list the afternoon rows 01 to 11 stand for the hours 13 to 23",
         file="views/projects/edit/frmSelectTime.cpp",
         find="""            text = h24 ? QString::number(h) : QStringLiteral("%1").arg(h - 12, 2, 10, QLatin1Char('0'));
            digits = QString::number(h);""",
         into="""            text = h24 ? QString::number(h) : QStringLiteral("%1").arg(h - 12, 2, 10, QLatin1Char('0'));
            digits = QString::number(h - 12);""",
         tests=["projects_edit_tests"]),
    dict(rule="A project saved with the colour of its status stores -1, so it follows its status and the status colour settings later",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""ok && choice == -1 ? qlonglong(-1) : static_cast<qlonglong>(lblPrjColor->BackColor())""",
         into="""ok && choice != -1 ? qlonglong(-1) : static_cast<qlonglong>(lblPrjColor->BackColor())""",
         tests=["projects_edit_tests", "app_tests"]),
    # The next-action view.
    dict(rule="The next-action list leaves out the open actions of projects on hold (\"보류중\"), and only those",
         file="views/projects/ActionStore.cpp",
         find="""const QString onHold = QStringLiteral("보류중");""",
         into="""const QString onHold = QStringLiteral("대기중");""",
         tests=["projects_views_tests", "app_tests"]),
    dict(rule="Ticking an action in the next-action list offers to complete its project before the tick is stored, so another open action of the project means no offer",
         file="views/projects/ActionView.cpp",
         find="""        if (ticked && prjNo != 0)
            OfferPrjComplete(prjNo);
        SetActionDone(IngActionNo, ticked);""",
         into="""        SetActionDone(IngActionNo, ticked);
        if (ticked && prjNo != 0)
            OfferPrjComplete(prjNo);""",
         tests=["projects_views_tests", "app_tests"]),
    dict(rule="Next actions change places by hand only with a neighbour of the same date",
         file="views/projects/OrderMoves.cpp",
         find="""    return RowDateText(list->currentItem()) == RowDateText(list->topLevelItem(j));""",
         into="""    return true;""",
         tests=["projects_views_tests", "app_tests"]),
    # The project view.
    dict(rule="The project list sorted by \"상태\" puts the statuses in descending text order: 진행중, 보류중, 대기중",
         file="views/projects/ProjectStore.cpp",
         find="""order = QStringLiteral(" ORDER BY p.PrjStatus DESC, p.PrjOrder, p.PrjStartDate");""",
         into="""order = QStringLiteral(" ORDER BY p.PrjStatus, p.PrjOrder, p.PrjStartDate");""",
         tests=["projects_views_tests", "app_tests"]),
    dict(rule="The project view's contact list shows each contact of the project's actions once, however many actions name it",
         file="views/projects/ProjectView.cpp",
         find="""        if (r.NaContLinkNo != 0 && !listed.contains(r.NaContLinkNo)) {""",
         into="""        if (r.NaContLinkNo != 0) {""",
         tests=["projects_views_tests", "app_tests"]),
    dict(rule="Going to a completed project from another view turns the project view's \"완료된 프로젝트\" switch on, so the project is shown and selected",
         file="views/projects/ProjectView.cpp",
         find="""    if (!done && status == QStringLiteral("완료")) {
        SetControlValue(vchkDone, true);
        SetPrjList();
    } else if""",
         into="""    if (!done && status == QStringLiteral("완료")) {
        SetPrjList();
    } else if""",
         tests=["projects_views_tests", "app_tests"]),
]
