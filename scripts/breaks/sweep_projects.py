# The rules of the next-action and project views, their editing windows, the
# time picker and the manual order of actions and projects, each with one
# change that breaks it (see scripts/break-check.py).

# Every test of the programs named but the whole program's start-up, damage
# and editing-window layout suites, which reach none of these rules.
SKIP = ("*-StartupTest.*:ProgramTest.*:LayoutCheckTest.*:Pages/*:EveryWindow/*:DragThenResize/*:"
        "EditingWindows/*")

BREAKS = [
    # ---- The next-action editing window ----------------------------------
    dict(rule="The next-action window's title reads \"다음행동 신규/수정\"",
         file="views/projects/edit/frmActionPop.cpp",
         find="""setWindowTitle(QStringLiteral("다음행동 신규/수정"));""",
         into="""setWindowTitle(QStringLiteral("다음행동 신규/ 수정"));""",
         tests=["projects_edit_tests"]),
    dict(rule="The next-action window's context box offers no \"범주없음\"",
         file="views/projects/edit/frmActionPop.cpp",
         find="""        cmbAt->addItems(ui::CategoryNames(QStringLiteral("AP"), ui::BlankNames::Keep));""",
         into="""        cmbAt->addItems(ui::CategoryNames(QStringLiteral("AP"), ui::BlankNames::Keep));
        cmbAt->addItem(kNoCategory);""",
         tests=["projects_edit_tests"]),
    dict(rule="A next action made from a collected item cannot be switched to a fresh one: its new button is disabled",
         file="views/projects/edit/frmActionPop.cpp",
         find="""        if (edit::IsCollectedOrigin(FromFRMID))
            vbtn[2]->SetEnabled(false);""",
         into="",
         tests=["projects_edit_tests"]),
    dict(rule="A new action's window has its delete button disabled",
         file="views/projects/edit/frmActionPop.cpp",
         find="""        editMode_ = false;
        vbtn[3]->SetEnabled(false);
        if (edit::IsCollectedOrigin(FromFRMID))""",
         into="""        editMode_ = false;
        if (edit::IsCollectedOrigin(FromFRMID))""",
         tests=["projects_edit_tests"]),
    dict(rule="A new action opened while the week view is in front is dated on the week view's selected date",
         file="views/projects/edit/frmActionPop.cpp",
         find="""        if (!sel.isEmpty() && d.isValid())
            date = d;""",
         into="""        if (sel.isEmpty() && d.isValid())
            date = d;""",
         tests=["projects_edit_tests"]),
    dict(rule="A new action opened while the home view is in front is dated on the home view's day",
         file="views/projects/edit/frmActionPop.cpp",
         find="""ViewText(QStringLiteral("frmHome"), QStringLiteral("SelDate"))""",
         into="""ViewText(QStringLiteral("frmWeek"), QStringLiteral("lblSelDate"))""",
         tests=["projects_edit_tests"]),
    dict(rule="A new action is dated today in local time, not in UTC",
         file="views/projects/edit/frmActionPop.cpp",
         find="""    QDate date = Today();""",
         into="""    QDate date = Now().toUTC().date();""",
         tests=["projects_edit_tests"]),
    dict(rule="A new waiting-for action (quick kind 2 of the opener) takes the context \"@대기\"",
         file="views/projects/edit/frmActionPop.cpp",
         find="""selectAt(TimedAct == 2 ? QStringLiteral("@대기") : kAnywhere);""",
         into="""selectAt(TimedAct == 1 ? QStringLiteral("@대기") : kAnywhere);""",
         tests=["projects_edit_tests", "app_tests"], filter=SKIP),
    dict(rule="A new action's subject is the handed-over head (\"[연기] \", \"[위임] \") followed by the item's title",
         file="views/projects/edit/frmActionPop.cpp",
         find="""vtxtSubject->SetText(TitleHead + TempTitle);""",
         into="""vtxtSubject->SetText(TempTitle);""",
         tests=["projects_edit_tests", "app_tests"], filter=SKIP),
    dict(rule="A new action opened from the next-action view takes the view's category filter as its category",
         file="views/projects/edit/frmActionPop.cpp",
         find="""        const QString filter = ViewText(QStringLiteral("frmAction"), QStringLiteral("cmbCat"));""",
         into="""        const QString filter = ViewText(QStringLiteral("frmAction"), QStringLiteral("cmbAt"));""",
         tests=["projects_edit_tests"]),
    dict(rule="A new action opened from the next-action view takes the view's context filter as its context",
         file="views/projects/edit/frmActionPop.cpp",
         find="""        const QString filter = ViewText(QStringLiteral("frmAction"), QStringLiteral("cmbAt"));""",
         into="""        const QString filter = ViewText(QStringLiteral("frmAction"), QStringLiteral("cmbCat"));""",
         tests=["projects_edit_tests"]),
    dict(rule="A new action opened from the project view is linked to the project selected there, whatever the opener handed over",
         file="views/projects/edit/frmActionPop.cpp",
         find="""            linkProject(KeyNumber(RowKey(sel)));""",
         into="""            linkProject(IngPrjID);""",
         tests=["projects_edit_tests", "app_tests"], filter=SKIP),
    dict(rule="A new action opened from the project view with an empty project list takes the view's category filter",
         file="views/projects/edit/frmActionPop.cpp",
         find="""            const QString filter = ViewText(QStringLiteral("frmProject"), QStringLiteral("cmbCat"));
            selectCat(filter == kAll || filter.isEmpty() ? kNoCategory : filter);""",
         into="""            selectCat(kNoCategory);""",
         tests=["projects_edit_tests"]),
    dict(rule="\"다음행동 추가...\" of the week view's project panel opens a new action linked to that project, as the home view's does",
         file="views/projects/edit/frmActionPop.cpp",
         find="""        if (FromProject == 1) {
            FromProject = 0;""",
         into="""        if (FromProject == 1 && CurView == kViewHome) {
            FromProject = 0;""",
         tests=["projects_edit_tests", "app_tests"], filter=SKIP),
    dict(rule="An action opened for editing shows its done check as stored",
         file="views/projects/edit/frmActionPop.cpp",
         find="""    if (t.Long(QStringLiteral("NaCompleteChk")) == 1)
        vchkCompleted->SetValue(true);""",
         into="""    if (t.Long(QStringLiteral("NaPrivateChk")) == 1)
        vchkCompleted->SetValue(true);""",
         tests=["projects_edit_tests", "app_tests"], filter=SKIP),
    dict(rule="An undated action opened for editing shows \"기한 없음\" and keeps no date when saved",
         file="views/projects/edit/frmActionPop.cpp",
         find="""    } else {
        optNoDue->setChecked(true);
    }""",
         into="""    } else {
    }""",
         tests=["projects_edit_tests", "app_tests"], filter=SKIP),
    dict(rule="An action opened for editing shows its stored end time",
         file="views/projects/edit/frmActionPop.cpp",
         find="""const QTime to = QTime::fromString(t.Text(QStringLiteral("NaEndTime"))""",
         into="""const QTime to = QTime::fromString(t.Text(QStringLiteral("NaStartTime"))""",
         tests=["projects_edit_tests"]),
    dict(rule="An action opened for editing shows its category in the category box, its context in the context box",
         file="views/projects/edit/frmActionPop.cpp",
         find="""    selectCat(GetLkCatName(static_cast<qint32>(t.Long(QStringLiteral("NaCat")))));""",
         into="""    selectCat(GetLkCatName(static_cast<qint32>(t.Long(QStringLiteral("NaPlace")))));""",
         tests=["projects_edit_tests"]),
    dict(rule="A private contact of an action opened for editing reads \"[보안설정된 연락처]\" while private items are hidden",
         file="views/projects/edit/frmActionPop.cpp",
         find="""        lblCont->SetLink(cont, ShownContactName(cont));""",
         into="""        lblCont->SetLink(cont, GetContLook(cont));""",
         tests=["projects_edit_tests"]),
    dict(rule="The contact unlink button of the next-action window clears the contact link, not the project link",
         file="views/projects/edit/frmActionPop.cpp",
         find="""connect(VelButton4, &edit::EditButton::Click, this, [this] { clearContact(); });""",
         into="""connect(VelButton4, &edit::EditButton::Click, this, [this] { clearProject(); });""",
         tests=["projects_edit_tests"]),
    dict(rule="A private contact opens from the next-action window's contact label only after the password is confirmed",
         file="views/projects/edit/frmActionPop.cpp",
         find="""        RunCommand(QStringLiteral("frmCFMPass_PrivateItem"));
        if (!PassConfirmed)
            return;""",
         into="""        RunCommand(QStringLiteral("frmCFMPass_PrivateItem"));""",
         tests=["projects_edit_tests"]),
    dict(rule="The next-action window keeps its own mode after the contact window it opened has closed",
         file="views/projects/edit/frmActionPop.cpp",
         find="""                   {{QStringLiteral("PopMode"), 1}, {QStringLiteral("IngContID"), lblCont->Number()}});
    PopMode = mode;""",
         into="""                   {{QStringLiteral("PopMode"), 1}, {QStringLiteral("IngContID"), lblCont->Number()}});""",
         tests=["projects_edit_tests"]),
    dict(rule="The time button hands the time picker the window's end time as the end",
         file="views/projects/edit/frmActionPop.cpp",
         find="""                         dtpTimeTo->time().toString(QStringLiteral("HH:mm")), this);""",
         into="""                         dtpTimeFrom->time().toString(QStringLiteral("HH:mm")), this);""",
         tests=["projects_edit_tests"]),
    dict(rule="A refused empty subject puts the focus back into the subject box",
         file="views/projects/edit/frmActionPop.cpp",
         find="""        vtxtSubject->SetText(QString());
        vtxtSubject->SetFocus();""",
         into="""        vtxtSubject->SetText(QString());""",
         tests=["projects_edit_tests"]),
    dict(rule="The next-action window stores the context chosen in the context box",
         file="views/projects/edit/frmActionPop.cpp",
         find="""const qint32 place = GetLkNo(QStringLiteral("AP"), cmbAt->currentText());""",
         into="""const qint32 place = GetLkNo(QStringLiteral("AP"), cmbCat->currentText());""",
         tests=["projects_edit_tests"]),
    dict(rule="The next-action window stores the contact link from the contact label",
         file="views/projects/edit/frmActionPop.cpp",
         find="""t.SetField(QStringLiteral("NaContLinkNo"), lblCont->Number());""",
         into="""t.SetField(QStringLiteral("NaContLinkNo"), lblPrj->Number());""",
         tests=["projects_edit_tests"]),
    dict(rule="A saved done action counts as done when the project completion is offered, so another open action means no offer",
         file="views/projects/edit/frmActionPop.cpp",
         find="""            CmbSetFlag = 1;
            OfferPrjComplete(lblPrj->Number());""",
         into="""            OfferPrjComplete(lblPrj->Number());""",
         tests=["projects_edit_tests"]),
    dict(rule="Saving an action rebuilds every list of next actions",
         file="views/projects/edit/frmActionPop.cpp",
         find="""        RefreshAllViews();
        if (lblPrj->Number() != 0 && vchkCompleted->Value()) {""",
         into="""        if (lblPrj->Number() != 0 && vchkCompleted->Value()) {""",
         tests=["projects_edit_tests", "app_tests"], filter=SKIP),
    dict(rule="Saving an action selects its row again in the view in front",
         file="views/projects/edit/frmActionPop.cpp",
         find="""    accept();
    SelectItemInView(naNo);""",
         into="""    accept();""",
         tests=["projects_edit_tests", "app_tests"], filter=SKIP),
    dict(rule="Deleting from the next-action window removes the action's rows from the lists",
         file="views/projects/edit/frmActionPop.cpp",
         find="""                RemoveActionFromViews(IngActionID);
                accept();""",
         into="""                accept();""",
         tests=["projects_edit_tests", "app_tests"], filter=SKIP),
    dict(rule="The new button turns an edit into a new action: the next save adds a record and leaves the edited one",
         file="views/projects/edit/frmActionPop.cpp",
         find="""            PopMode = 0;
            editMode_ = false;""",
         into="""            PopMode = 0;""",
         tests=["projects_edit_tests"]),
    dict(rule="A context box entry named \"범주편집...\" opens the context editor (kind \"AP\", \"실행환경@\")",
         file="views/projects/edit/frmActionPop.cpp",
         find="""openCategoryEditor(QStringLiteral("AP"), QStringLiteral("실행환경@"));""",
         into="""openCategoryEditor(QStringLiteral("NA"), QStringLiteral("프로젝트/다음행동"));""",
         tests=["projects_edit_tests"]),

    # ---- The time picker ---------------------------------------------------
    dict(rule="The time picker's first hour row reads \"12AM\" on the 12-hour clock and \"24\" on the 24-hour clock",
         file="views/projects/edit/frmSelectTime.cpp",
         find="""text = h24 ? QStringLiteral("24") : QStringLiteral("12AM");""",
         into="""text = h24 ? QStringLiteral("12AM") : QStringLiteral("24");""",
         tests=["projects_edit_tests"]),
    dict(rule="The time picker opens on the rows of the start time",
         file="views/projects/edit/frmSelectTime.cpp",
         find="""    selectRows(dtpTimeFrom->time());
}""",
         into="""    selectRows(dtpTimeTo->time());
}""",
         tests=["projects_edit_tests"]),
    dict(rule="Choosing \"종료 시간\" in the time picker shows the end time's rows",
         file="views/projects/edit/frmSelectTime.cpp",
         find="""[this](bool on) { if (on) selectRows(dtpTimeTo->time()); });""",
         into="""[this](bool on) { if (on) selectRows(dtpTimeFrom->time()); });""",
         tests=["projects_edit_tests"]),
    dict(rule="With \"종료 시간\" on, a pick sets the end time and leaves the start",
         file="views/projects/edit/frmSelectTime.cpp",
         find="""    } else if (Option2->isChecked()) {
        dtpTimeTo->setTime(picked);""",
         into="""    } else if (Option2->isChecked()) {
        dtpTimeFrom->setTime(picked);""",
         tests=["projects_edit_tests"]),
    dict(rule="A pick takes its minute from the minute list",
         file="views/projects/edit/frmSelectTime.cpp",
         find="""const QTime picked(keyDigits(hour), keyDigits(minute));""",
         into="""const QTime picked(keyDigits(hour), 0);""",
         tests=["projects_edit_tests"]),
    dict(rule="A new start picked keeps the span to the end",
         file="views/projects/edit/frmSelectTime.cpp",
         find="""dtpTimeTo->setTime(span > 0 && span <= untilMidnight ? picked.addSecs(span) : picked);""",
         into="""dtpTimeTo->setTime(picked);""",
         tests=["projects_edit_tests"]),
    dict(rule="A pick after \"No Time\" enables both time pickers again",
         file="views/projects/edit/frmSelectTime.cpp",
         find="""    dtpTimeFrom->setEnabled(true);
    dtpTimeTo->setEnabled(true);""",
         into="",
         tests=["projects_edit_tests"]),
    dict(rule="OK hands the caller both the start and the end time",
         file="views/projects/edit/frmSelectTime.cpp",
         find="""        edit::DeliverTimes(NOW_ING, from, to);""",
         into="""        edit::DeliverTimes(NOW_ING, from, from.addSecs(3600));""",
         tests=["projects_edit_tests"]),
    dict(rule="The time picker's cancel button hands nothing over",
         file="views/projects/edit/frmSelectTime.cpp",
         find="""connect(vBtnCancel, &edit::EditButton::Click, this, [this] { reject(); });""",
         into="""connect(vBtnCancel, &edit::EditButton::Click, this, [this] { vBtnOk_Click(); });""",
         tests=["projects_edit_tests"]),
    dict(rule="Enter on the keypad in the time picker acts as OK, as the main Enter key does",
         file="views/projects/edit/frmSelectTime.cpp",
         find="""if (key == Qt::Key_Return || key == Qt::Key_Enter) {""",
         into="""if (key == Qt::Key_Return) {""",
         tests=["projects_edit_tests"]),
    dict(rule="Both time pickers of the time picker window show the 12-hour or 24-hour form of the setting",
         file="views/projects/edit/frmSelectTime.cpp",
         find="""    dtpTimeTo->setDisplayFormat(edit::TimeFormat());
    SelectCurrentTime();""",
         into="""    SelectCurrentTime();""",
         tests=["projects_edit_tests"]),

    # ---- The project editing window ----------------------------------------
    dict(rule="The project window's title reads \"프로젝트 신규/ 수정\"",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""setWindowTitle(QStringLiteral("프로젝트 신규/ 수정"));""",
         into="""setWindowTitle(QStringLiteral("프로젝트 신규/수정"));""",
         tests=["projects_edit_tests"]),
    dict(rule="A project made from a collected item cannot be switched to a fresh one: its new button is disabled",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""        if (edit::IsCollectedOrigin(FromFRMID))
            vbtn[0]->SetEnabled(false);""",
         into="",
         tests=["projects_edit_tests"]),
    dict(rule="Each time the project window comes to the front the focus is in its title box",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""    if (event->type() == QEvent::WindowActivate && txtTitle)
        txtTitle->setFocus(Qt::ActiveWindowFocusReason);""",
         into="",
         tests=["projects_edit_tests"]),
    dict(rule="A new project starts today and is planned to end a week later, in local time",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""    DTPicker1->setDate(Today());""",
         into="""    DTPicker1->setDate(Now().toUTC().date());""",
         tests=["projects_edit_tests"]),
    dict(rule="A new project made from an action outside the project view takes the action's category",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""selectCat(ActToPrj == 1 ? GetLkCatName(TempCatNo) : kNoCategory);""",
         into="""selectCat(kNoCategory);""",
         tests=["projects_edit_tests", "app_tests"], filter=SKIP),
    dict(rule="A new project opened from the project view takes the view's category filter (\"범주없음\" for \"모두\")",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""        selectCat(filter == kAll || filter.isEmpty() ? kNoCategory : filter);""",
         into="""        selectCat(kNoCategory);""",
         tests=["projects_edit_tests"]),
    dict(rule="A new project shows the colour of the status \"진행중\"",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""    setSample(Pref.PrjClrIng, QStringLiteral("-1"), kStatusColourText);""",
         into="""    setSample(Pref.PrjClrWait, QStringLiteral("-1"), kStatusColourText);""",
         tests=["projects_edit_tests"]),
    dict(rule="A private project opened for editing shows its private check on and stays private when saved",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""    vchkPrivate->SetValue(t.Long(QStringLiteral("PrjPrivateChk")) == 1);
    return true;""",
         into="""    return true;""",
         tests=["projects_edit_tests"]),
    dict(rule="A project that follows its status colour shows the colour of its own status when opened for editing",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""        setSample(GetPrjStatusColor(t.Text(QStringLiteral("PrjStatus"))), QString::number(colour), kStatusColourText);""",
         into="""        setSample(Pref.PrjClrIng, QString::number(colour), kStatusColourText);""",
         tests=["projects_edit_tests"]),
    dict(rule="A project opened for editing shows its stored end date",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""    DTPicker2->setDate(end.isValid() ? end : DTPicker1->date().addDays(7));""",
         into="""    DTPicker2->setDate(DTPicker1->date().addDays(7));""",
         tests=["projects_edit_tests"]),
    dict(rule="A refused empty project title puts the focus back into the title box",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""        txtTitle->clear();
        txtTitle->setFocus();""",
         into="""        txtTitle->clear();""",
         tests=["projects_edit_tests"]),
    dict(rule="A new project saved while the home view is in front is the one the home project list selects",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""        if (CurView == kViewHome)
            SetViewNumber(QStringLiteral("frmHome")""",
         into="""        if (CurView == kViewWeek)
            SetViewNumber(QStringLiteral("frmHome")""",
         tests=["projects_edit_tests"]),
    dict(rule="Saving a project rebuilds the home view's project list",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""        CallViewProc(QStringLiteral("frmHome"), QStringLiteral("SetPrjList"));
        RefreshAllViews();""",
         into="""        RefreshAllViews();""",
         tests=["projects_edit_tests", "app_tests"], filter=SKIP),
    dict(rule="Only a new project asks whether to go to it, and only outside the project view",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""    if (isNew && CurView != kViewProject) {""",
         into="""    if (CurView != kViewProject) {""",
         tests=["projects_edit_tests"]),
    dict(rule="Yes to going to the new project shows that project in the project view",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""            PrjSelectFromOutside(prjNo, 0);""",
         into="""            PrjSelectFromOutside(0, 0);""",
         tests=["projects_edit_tests", "app_tests"], filter=SKIP),
    dict(rule="A colour of the user's own survives a change of status in the project window",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""    if (!ok || choice >= 0)
        return;  // a user colour (or none yet) survives a change of status""",
         into="""    if (!ok)
        return;""",
         tests=["projects_edit_tests"]),
    dict(rule="The colour chooser refuses the colour of any of the four statuses",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""    if (colour == Pref.PrjClrIng || colour == Pref.PrjClrWait || colour == Pref.PrjClrII ||
        colour == Pref.PrjClrFinish) {""",
         into="""    if (colour == Pref.PrjClrIng || colour == Pref.PrjClrII ||
        colour == Pref.PrjClrFinish) {""",
         tests=["projects_edit_tests"]),
    dict(rule="Back to the status colour takes the colour of the status chosen in the window",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""    setSample(GetPrjStatusColor(cmbStatus->currentText()), QStringLiteral("-1"), kStatusColourText);""",
         into="""    setSample(Pref.PrjClrIng, QStringLiteral("-1"), kStatusColourText);""",
         tests=["projects_edit_tests"]),

    # ---- The next-action view: list, filters and detail --------------------
    dict(rule="The next-action list orders the actions of one date by start time before their manual order",
         file="views/projects/ActionStore.cpp",
         find="""const QString order = QStringLiteral(" ORDER BY a.NaStartDueDate, a.NaStartTime, a.NaOrder");""",
         into="""const QString order = QStringLiteral(" ORDER BY a.NaStartDueDate, a.NaOrder, a.NaStartTime");""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The completed actions of the last three days end today: an action done ahead of its date is not among them",
         file="views/projects/ActionStore.cpp",
         find="""QStringLiteral("WHERE a.NaStartDueDate >= ?%1 AND a.NaStartDueDate <= ?%2 AND a.NaCompleteChk = 1")""",
         into="""QStringLiteral("WHERE a.NaStartDueDate >= ?%1 AND ?%2 <> '' AND a.NaCompleteChk = 1")""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The completed actions shown reach back three days, the third included",
         file="views/projects/ActionStore.cpp",
         find="""params << today.addDays(-3).toString(QStringLiteral("yyyy-MM-dd"))""",
         into="""params << today.addDays(-2).toString(QStringLiteral("yyyy-MM-dd"))""",
         tests=["projects_views_tests"]),
    dict(rule="A done action of a project on hold is listed among the completed actions",
         file="views/projects/ActionStore.cpp",
         find="""        if (r.NaCompleteChk == 0 && r.PrjStatus == onHold)""",
         into="""        if (r.PrjStatus == onHold)""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The actions of a private project leave the next-action list while private items are hidden",
         file="views/projects/ActionStore.cpp",
         find="""        if (r.PrjPrivateChk == 1 && filter.privateHidden)
            return;""",
         into="",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The next-action list is built in the current run's private-items state",
         file="views/projects/ActionView.cpp",
         find="""fill->filter.privateHidden = PrivateView == 3;""",
         into="""fill->filter.privateHidden = PrivateView == 1;""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The next-action list's completed actions run from three days ago to today in local time, not UTC",
         file="views/projects/ActionView.cpp",
         find="""            fill->today = Today();""",
         into="""            fill->today = Now().toUTC().date();""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="An action with the context \"@전화\" shows the phone icon, one with \"@대기\" the waiting icon",
         file="views/projects/ActionView.cpp",
         find="""    if (r.NaPlace == 9)
        return QStringLiteral("IcoTel");
    if (r.NaPlace == 30)
        return QStringLiteral("icoWAction2");""",
         into="""    if (r.NaPlace == 30)
        return QStringLiteral("IcoTel");
    if (r.NaPlace == 9)
        return QStringLiteral("icoWAction2");""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="A timed call shows the phone icon in the next-action list, not the timed icon",
         file="views/projects/ActionView.cpp",
         find="""    if (r.NaPlace == 9)
        return QStringLiteral("IcoTel");""",
         into="""    if (r.NaPlace == 9 && r.NaTimedChk == 0)
        return QStringLiteral("IcoTel");""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="A row of the next-action list shows the contact icon for a linked contact and the project icon for a linked project",
         file="views/projects/ActionView.cpp",
         find="""    if (r.NaContLinkNo != 0)
        row->setIcon(4, ListIcon(QStringLiteral("icoCont")));""",
         into="""    if (r.NaPrjLinkNo != 0)
        row->setIcon(4, ListIcon(QStringLiteral("icoCont")));""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="A row of the next-action list shows the memo icon only when the action has a memo",
         file="views/projects/ActionView.cpp",
         find="""    if (r.NaHasMemo)
        row->setIcon(2, ListIcon(QStringLiteral("icoMemo2")));""",
         into="""    if (!r.NaHasMemo)
        row->setIcon(2, ListIcon(QStringLiteral("icoMemo2")));""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The next-action list shows the context under \"@실행환경\" and the category under \"범주\"",
         file="views/projects/ActionView.cpp",
         find="""    row->setText(7, r.PlaceName);
    row->setText(8, r.CatName);""",
         into="""    row->setText(7, r.CatName);
    row->setText(8, r.PlaceName);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The next-action list's columns are captioned \"제목\", \"기한\", \"@실행환경\" and \"범주\"",
         file="views/projects/ActionView.cpp",
         find="""    SetColumn(lvList, 7, QStringLiteral("@실행환경"), 1200);
    SetColumn(lvList, 8, QStringLiteral("범주"), 1100);""",
         into="""    SetColumn(lvList, 7, QStringLiteral("범주"), 1200);
    SetColumn(lvList, 8, QStringLiteral("@실행환경"), 1100);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="With the project tag setting off, an action's title carries no project tag",
         file="views/projects/ActionView.cpp",
         find="""    if (look.prjShow && r.NaPrjLinkNo != 0)""",
         into="""    if (r.NaPrjLinkNo != 0)""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="A rebuild of the next-action list keeps the selected action selected",
         file="views/projects/ActionView.cpp",
         find="""            fill->look = {Pref.APrjShow, Pref.APrjShowNo, Pref.Time24, v.IngActionNo};""",
         into="""            fill->look = {Pref.APrjShow, Pref.APrjShowNo, Pref.Time24, 0};""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The next-action detail pane shows the category beside \"범주:\" and the context beside \"환경:\"",
         file="views/projects/ActionView.cpp",
         find="""        lblCat->setText(r->CatName);
        lblAt->setText(r->PlaceName);
        lblPrj->setText(r->PrjTitle);""",
         into="""        lblCat->setText(r->PlaceName);
        lblAt->setText(r->CatName);
        lblPrj->setText(r->PrjTitle);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The next-action detail pane shows the date as stored, \"yyyy-mm-dd\"",
         file="views/projects/ActionView.cpp",
         find="""        lblDate->setText(r->NaStartDueDate);
        lblStatus->setText(r->NaCompleteChk == 0""",
         into="""        lblDate->setText(ShortDate(r->NaStartDueDate));
        lblStatus->setText(r->NaCompleteChk == 0""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The next-action detail pane shows the action's memo",
         file="views/projects/ActionView.cpp",
         find="""        lblCont->setText(ShownContactName(r->ContLook, r->ContPrivateChk == 1));
        txtMemo->setPlainText(r->NaMemo);
    } catch (const DlError& e) {
        ReportError(e);
    }""",
         into="""        lblCont->setText(ShownContactName(r->ContLook, r->ContPrivateChk == 1));
    } catch (const DlError& e) {
        ReportError(e);
    }""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The switch \"완료된 항목보기 (지난3일)\" rebuilds the next-action list",
         file="views/projects/ActionView.cpp",
         find="""    OnControlClick(vchkDone, [this] {
        SetActionList();
        SetActionDetail();""",
         into="""    OnControlClick(vchkDone, [this] {
        SetActionDetail();""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The next-action view starts with the context filter stored at the last exit",
         file="views/projects/ActionView.cpp",
         find="""    selectComboText(cmbAt, ReadCmbSetCategory("AAt"));""",
         into="""    selectComboText(cmbAt, ReadCmbSetCategory("ACat"));""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The exit stores the next-action view's category filter under its own key",
         file="views/projects/ActionView.cpp",
         find="""    RegisterComboText("ACat", [this] { return cmbCat->property(kRemembered).toString(); });""",
         into="""    RegisterComboText("ACat", [this] { return cmbAt->property(kRemembered).toString(); });""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The next-action view's context filter offers no \"범주없음\"",
         file="views/projects/ActionView.cpp",
         find="""    fillCombo(cmbAt, QStringLiteral("AP"), false);""",
         into="""    fillCombo(cmbAt, QStringLiteral("AP"), true);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="\"범주편집...\" of the next-action view's context filter opens the context editor",
         file="views/projects/ActionView.cpp",
         find="""RunCommand(kind == QLatin1String("NA") ? QStringLiteral("frmCat2_NA") : QStringLiteral("frmCat2_AP"));""",
         into="""RunCommand(QStringLiteral("frmCat2_NA"));""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The next-action view, when shown, gives its list the focus",
         file="views/projects/ActionView.cpp",
         find="""    CurView = kViewAction;
    lvList->setFocus(Qt::OtherFocusReason);""",
         into="""    CurView = kViewAction;""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),

    # ---- The next-action view: commands and layout -------------------------
    dict(rule="The next-action view's add button opens the window for a new action even after an edit",
         file="views/projects/ActionView.cpp",
         find="""void ActionView::VelButton1_Click()
{
    OpenActionWindow(0, 0, 0);""",
         into="""void ActionView::VelButton1_Click()
{
    OpenActionWindow(PopMode, 0, 0);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Editing from a list of actions opens the action of the selected row",
         file="views/projects/ViewCommon.cpp",
         find="""    actionNo = CurrentRowNumber(list);
    OpenActionWindow(1, actionNo, 0);""",
         into="""    OpenActionWindow(1, actionNo, 0);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="After a delete from a list of actions the focus is back on the list",
         file="views/projects/ViewCommon.cpp",
         find="""        ReportError(e);
    }
    list->setFocus(Qt::OtherFocusReason);
}""",
         into="""        ReportError(e);
    }
}""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The delete question of the action lists is titled \"입력확인\" with the information icon",
         file="views/projects/ViewCommon.cpp",
         find="""    if (MsgBox(QStringLiteral("해당 항목을 삭제하시겠습니까 "), vbYesNo + vbInformation, QStringLiteral("입력확인")) != vbYes)
        return;
    actionNo = CurrentRowNumber(list);""",
         into="""    if (MsgBox(QStringLiteral("해당 항목을 삭제하시겠습니까 "), vbYesNo + vbQuestion) != vbYes)
        return;
    actionNo = CurrentRowNumber(list);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Releasing Down in the next-action list shows the newly selected action in the detail pane",
         file="views/projects/ActionView.cpp",
         find="""        if (key == Qt::Key_Up || key == Qt::Key_Down)
            SetActionDetail();""",
         into="""        if (key == Qt::Key_Up)
            SetActionDetail();""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Enter in the next-action list opens the selected action",
         file="views/projects/ActionView.cpp",
         find="""    case Qt::Key_Return:
    case Qt::Key_Enter:
        lvList_DblClick();""",
         into="""    case Qt::Key_Enter:
        lvList_DblClick();""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Alt+Up in the next-action list moves the action up, Alt+Down down",
         file="views/projects/ActionView.cpp",
         find="""            vbtnA_Click(e->key() == Qt::Key_Up ? 0 : 1);""",
         into="""            vbtnA_Click(e->key() == Qt::Key_Down ? 0 : 1);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Alt+C in the next-action view edits the selected action and Alt+D deletes it",
         file="views/projects/ActionView.cpp",
         find="""                                     {Qt::Key_C, [this] { VelButton2_Click(); }},
                                     {Qt::Key_D, [this] { VelButton3_Click(); }}}));""",
         into="""                                     {Qt::Key_C, [this] { VelButton3_Click(); }},
                                     {Qt::Key_D, [this] { VelButton2_Click(); }}}));""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="\"다음행동 수정...\" of the next-action list's menu opens the selected action for editing",
         file="views/projects/ActionMenus.cpp",
         find="""[view] { view->VelButton2_Click(); });""",
         into="""[view] { view->VelButton1_Click(); });""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="A right-click in the next-action list shows the row under the pointer in the detail pane",
         file="views/projects/ActionView.cpp",
         find="""void ActionView::lvList_MouseUp()
{
    SetActionDetail();""",
         into="""void ActionView::lvList_MouseUp()
{""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The next-action list grows in height with the view",
         file="views/projects/ActionView.cpp",
         find="""    PlaceTw(lvList, 120, tt + th + 15, tw, SH - 1400);""",
         into="""    PlaceTw(lvList, 120, tt + th + 15, tw, 3495);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The next-action view's buttons stand under its list",
         file="views/projects/ActionView.cpp",
         find="""    const double bt = TopTw(lvList) + HeightTw(lvList) + 100;""",
         into="""    const double bt = TopTw(lvList) + 100;""",
         tests=["app_tests"], filter=SKIP),
    dict(rule="The next-action view's detail pane stands at the view's right edge",
         file="views/projects/ActionView.cpp",
         find="""    PlaceTw(fDetail, SW - WidthTw(fDetail) - 70, 480, WidthTw(fDetail), SH - 1000);""",
         into="""    PlaceTw(fDetail, 10200, 480, WidthTw(fDetail), SH - 1000);""",
         tests=["app_tests"], filter=SKIP),

    # ---- Manual order ------------------------------------------------------
    dict(rule="An action moved in the next-action view is moved in the project view's action list too",
         file="views/projects/OrderMoves.cpp",
         find="""    case MoveKind::ActionList:
        CallViewProc("frmProject", "SetActionList");""",
         into="""    case MoveKind::ActionList:""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="An action moved in the next-action view is moved in the week view too",
         file="views/projects/OrderMoves.cpp",
         find="""        CallViewProc("frmWeek", "SetAllWeekGrid");
        CallViewProc("frmHome", "SetNextAction");
        break;""",
         into="""        CallViewProc("frmHome", "SetNextAction");
        break;""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="An action moved in the project view is moved in the next-action view too",
         file="views/projects/OrderMoves.cpp",
         find="""        CallViewProc("frmWeek", "SetAllWeekGrid");
        CallViewProc("frmAction", "SetActionList");""",
         into="""        CallViewProc("frmWeek", "SetAllWeekGrid");""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="An action moved in the project view is moved in the home view's next-action list too",
         file="views/projects/OrderMoves.cpp",
         find="""    case MoveKind::ProjectActions:
        CallViewProc("frmHome", "SetNextAction");""",
         into="""    case MoveKind::ProjectActions:""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="A project moved in the project view is moved in the home view's project list too",
         file="views/projects/OrderMoves.cpp",
         find="""    case MoveKind::Projects:
        CallViewProc("frmHome", "SetPrjList");""",
         into="""    case MoveKind::Projects:""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="After a move the list has the focus, also when the move was made with the \"▲\"/\"▼\" buttons",
         file="views/projects/OrderMoves.cpp",
         find="""    list->setFocus(Qt::OtherFocusReason);
    list->scrollToItem(moved);""",
         into="""    list->scrollToItem(moved);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="A move that cannot be made still gives the list the focus",
         file="views/projects/OrderMoves.cpp",
         find="""    if (!CanMoveRow(list, index, kind)) {
        list->setFocus(Qt::OtherFocusReason);""",
         into="""    if (!CanMoveRow(list, index, kind)) {""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="After a move the moved row stays the selected one",
         file="views/projects/OrderMoves.cpp",
         find="""    SetCurrentRowQuietly(list, moved);""",
         into="""    SetCurrentRowQuietly(list, list->topLevelItem(i));""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="A move exchanges the two records' order values",
         file="views/projects/ActionStore.cpp",
         find="""    d.Execute(write, {vb, a});""",
         into="""    d.Execute(write, {va, a});""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Alt+Up in the project view's lists moves the row up, Alt+Down down",
         file="views/projects/ProjectView.cpp",
         find="""                move(e->key() == Qt::Key_Up ? 0 : 1);""",
         into="""                move(e->key() == Qt::Key_Down ? 0 : 1);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),

    # ---- The project view: list and detail ---------------------------------
    dict(rule="The project view starts with the category filter stored at the last exit",
         file="views/projects/ProjectView.cpp",
         find="""    selectComboText(cmbCat, ReadCmbSetCategory("PCat"));""",
         into="""    selectComboText(cmbCat, ReadCmbSetCategory("ACat"));""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The project view starts with the sort stored at the last exit",
         file="views/projects/ProjectView.cpp",
         find="""    selectComboText(cmbSort, ReadCmbSetSort("PSort", ProjectSortChoices()));""",
         into="""    selectComboText(cmbSort, ProjectSortChoices().first());""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The exit stores the project view's sort under its own key",
         file="views/projects/ProjectView.cpp",
         find="""    RegisterComboText("PSort", [this] { return cmbSort->property(kRemembered).toString(); });""",
         into="""    RegisterComboText("PSort", [this] { return cmbCat->property(kRemembered).toString(); });""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Choosing a category in the project view rebuilds its lists",
         file="views/projects/ProjectView.cpp",
         find="""    cmbCat->setProperty(kRemembered, cmbCat->currentText());
    refreshAll();
}

void ProjectView::cmbSort_Click()""",
         into="""    cmbCat->setProperty(kRemembered, cmbCat->currentText());
}

void ProjectView::cmbSort_Click()""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    # No row for the return after the project view's category editor: a
    # rebuild on the category shown before lists the same rows and selects
    # the same project and action again.
    dict(rule="The manual sort \"사용자정의\" orders the projects by their order value before their start date",
         file="views/projects/ProjectStore.cpp",
         find="""order = QStringLiteral(" ORDER BY p.PrjOrder, p.PrjStartDate");""",
         into="""order = QStringLiteral(" ORDER BY p.PrjStartDate, p.PrjOrder");""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The project list shows the memo icon only for a project with a memo",
         file="views/projects/ProjectView.cpp",
         find="""        if (!p.PrjMemo.isEmpty())
            row->setIcon(1,""",
         into="""        if (p.PrjMemo.isEmpty())
            row->setIcon(1,""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The project detail shows the start date beside \"시작일:\" and the end date beside \"종료(예정)일:\"",
         file="views/projects/ProjectView.cpp",
         find="""    lblPEndDate->setText(p->PrjEndDate);""",
         into="""    lblPEndDate->setText(p->PrjStartDate);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The project detail's title is drawn in the project's own colour",
         file="views/projects/ProjectView.cpp",
         find="""    pal.setColor(QPalette::WindowText, ColorFromWin(ProjectShownColor(p->PrjColor, p->PrjStatus)));""",
         into="""    pal.setColor(QPalette::WindowText, ColorFromWin(GetPrjStatusColor(p->PrjStatus)));""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The project detail shows the project's category and memo",
         file="views/projects/ProjectView.cpp",
         find="""    lblPCat->setText(p->CatName);
    txtPMemo->setPlainText(p->PrjMemo);""",
         into="""    txtPMemo->setPlainText(p->PrjMemo);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Clicking a project shows it in the project detail",
         file="views/projects/ProjectView.cpp",
         find="""        SetActionList();
        SetPrjDetail();
        SetActionDetail();
    } catch (const DlError& e) {""",
         into="""        SetActionList();
        SetActionDetail();
    } catch (const DlError& e) {""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The completed-projects switch rebuilds the project's actions and both detail panes with the list",
         file="views/projects/ProjectView.cpp",
         find="""    OnControlClick(vchkDone, [this] { refreshAll(); });""",
         into="""    OnControlClick(vchkDone, [this] { SetPrjList(); });""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),

    # ---- The project view: actions and contacts ----------------------------
    dict(rule="A private action leaves the project view's action list while private items are hidden",
         file="views/projects/ProjectView.cpp",
         find="""        rows = LoadProjectActions(CurrentRowNumber(lvPrj), Check1->isChecked(), hidden);""",
         into="""        rows = LoadProjectActions(CurrentRowNumber(lvPrj), Check1->isChecked(), false);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The project view's action rows show the start time as stored, whatever the clock setting",
         file="views/projects/ProjectView.cpp",
         find="""        row->setText(0, r.NaStartTime + QLatin1Char(' ') + r.NaTitle);""",
         into="""        row->setText(0, FormatListTime(r.NaStartTime, Pref.Time24) + QLatin1Char(' ') + r.NaTitle);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="In the project view's action list a call shows the phone icon and a waiting action the waiting icon",
         file="views/projects/ProjectView.cpp",
         find="""    if (r.NaPlace == 9)
        return QStringLiteral("icoTel");
    if (r.NaPlace == 30)
        return QStringLiteral("icoWAction2");""",
         into="""    if (r.NaPlace == 30)
        return QStringLiteral("icoTel");
    if (r.NaPlace == 9)
        return QStringLiteral("icoWAction2");""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The project view's action list shows each action's context under \"@실행환경\"",
         file="views/projects/ProjectView.cpp",
         find="""        row->setText(3, r.PlaceName);""",
         into="""        row->setText(3, r.CatName);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="A rebuild of the project view's action list keeps the remembered action selected",
         file="views/projects/ProjectView.cpp",
         find="""    FinishActionList(lvAct, IngActionNo);""",
         into="""    FinishActionList(lvAct, 0);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The project view's action detail says \"진행중\" for an open action and \"완료\" for a done one",
         file="views/projects/ProjectView.cpp",
         find="""lblStatus->setText(r->NaCompleteChk == 1 ? QStringLiteral("완료") : QStringLiteral("진행중"));""",
         into="""lblStatus->setText(r->NaCompleteChk == 1 ? QStringLiteral("완료") : QStringLiteral("미해결"));""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The project view's action detail reads \"[보안설정된 연락처]\" for a private contact while private items are hidden",
         file="views/projects/ProjectView.cpp",
         find="""        lblCont->setText(ShownContactName(r->ContLook, r->ContPrivateChk == 1));
        txtMemo->setPlainText(r->NaMemo);
    } catch (const DlError& e) {
        // The detail stays empty; the view goes on.""",
         into="""        lblCont->setText(r->ContLook);
        txtMemo->setPlainText(r->NaMemo);
    } catch (const DlError& e) {
        // The detail stays empty; the view goes on.""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The project view's action detail shows the category beside \"범주:\" and the context beside \"환경:\"",
         file="views/projects/ProjectView.cpp",
         find="""        lblCat->setText(r->CatName);
        lblAt->setText(r->PlaceName);
        lblCont->setText(ShownContactName(r->ContLook, r->ContPrivateChk == 1));
        txtMemo->setPlainText(r->NaMemo);
    } catch (const DlError& e) {
        // The detail stays empty; the view goes on.""",
         into="""        lblCat->setText(r->PlaceName);
        lblAt->setText(r->CatName);
        lblCont->setText(ShownContactName(r->ContLook, r->ContPrivateChk == 1));
        txtMemo->setPlainText(r->NaMemo);
    } catch (const DlError& e) {
        // The detail stays empty; the view goes on.""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Releasing Down in the project view's action list shows the newly selected action in the detail",
         file="views/projects/ProjectView.cpp",
         find="""            else if (watched == lvAct)
                SetActionDetail();""",
         into="",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Delete in the project view's action list deletes the action, not its project",
         file="views/projects/ProjectView.cpp",
         find="""    return listKeyDown(e, [this] { lvAct_DblClick(); }, [this] { VelButton6_Click(); },""",
         into="""    return listKeyDown(e, [this] { lvAct_DblClick(); }, [this] { VelButton3_Click(); },""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="\"다음행동 추가...\" of the project view's action menu is enabled while a project is listed, also for a project without actions",
         file="views/projects/ProjectMenus.cpp",
         find="""    find(menu, "mnuPrj2_Add")->setEnabled(view->lvPrj->topLevelItemCount() > 0);""",
         into="""    find(menu, "mnuPrj2_Add")->setEnabled(view->lvAct->topLevelItemCount() > 0);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="A right-click in the project view's action list shows the row under the pointer in the action detail",
         file="views/projects/ProjectView.cpp",
         find="""            SetActionDetail();
            ShowProjectActionMenu(this, QCursor::pos());""",
         into="""            ShowProjectActionMenu(this, QCursor::pos());""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="A contact double-clicked in the project view opens that contact",
         file="views/projects/ProjectView.cpp",
         find="""    OpenContactWindow(contNo);
}""",
         into="""    OpenContactWindow(CurrentRowNumber(lvAct));
}""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Enter in the project view's contact list opens the selected contact",
         file="views/projects/ProjectView.cpp",
         find="""if (watched == lvCont && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {""",
         into="""if (watched == lvCont && e->key() == Qt::Key_Enter) {""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),

    # ---- The project view: commands, outside selection, layout -------------
    dict(rule="The project view's add button opens the window for a new project even after an edit",
         file="views/projects/ProjectView.cpp",
         find="""void ProjectView::VelButton1_Click()
{
    OpenProjectWindow(0, 0);""",
         into="""void ProjectView::VelButton1_Click()
{
    OpenProjectWindow(PopMode, IngPrjNo);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The project view's edit command opens the selected project for editing",
         file="views/projects/ProjectView.cpp",
         find="""    IngPrjNo = CurrentRowNumber(lvPrj);
    OpenProjectWindow(1, IngPrjNo);""",
         into="""    IngPrjNo = CurrentRowNumber(lvPrj);
    OpenProjectWindow(0, IngPrjNo);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="After a project is deleted the project list has the focus",
         file="views/projects/ProjectView.cpp",
         find="""        ReportError(e);
    }
    lvPrj->setFocus(Qt::OtherFocusReason);
}""",
         into="""        ReportError(e);
    }
}""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Deleting a project rebuilds the home view's project list",
         file="views/projects/ProjectView.cpp",
         find="""        CallViewProc("frmHome", "SetPrjList");
        RefreshAllViews();
        forgetProjectPanel""",
         into="""        RefreshAllViews();
        forgetProjectPanel""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Deleting a project leaves a project panel that shows another project as it was",
         file="views/projects/ProjectView.cpp",
         find="""    if (!label || label->property("Tag").toString().toInt() != prjNo)
        return;""",
         into="""    if (!label)
        return;""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="A new action added to a project from the project view leaves that project selected after the save",
         file="views/projects/ProjectView.cpp",
         find="""    IngPrjNo = CurrentRowNumber(lvPrj);
    OpenActionWindow(0, 0, IngPrjNo);""",
         into="""    OpenActionWindow(0, 0, CurrentRowNumber(lvPrj));""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Alt+B in the project view deletes the selected project and Alt+D the selected action",
         file="views/projects/ProjectView.cpp",
         find="""                                     {Qt::Key_B, [this] { VelButton3_Click(); }},""",
         into="""                                     {Qt::Key_B, [this] { VelButton6_Click(); }},""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Alt+C in the project view edits the selected action",
         file="views/projects/ProjectView.cpp",
         find="""                                     {Qt::Key_C, [this] { VelButton5_Click(); }},""",
         into="""                                     {Qt::Key_C, [this] { VelButton2_Click(); }},""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Delete in the project list deletes the selected project",
         file="views/projects/ProjectView.cpp",
         find="""    return listKeyDown(e, [this] { lvPrj_DblClick(); }, [this] { VelButton3_Click(); },""",
         into="""    return listKeyDown(e, [this] { lvPrj_DblClick(); }, [this] { VelButton6_Click(); },""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Releasing Down in the project list shows the newly selected project's actions and details",
         file="views/projects/ProjectView.cpp",
         find="""            if (watched == lvPrj)
                lvPrj_Click();""",
         into="""            if (watched == lvPrj) {
            }""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Going to a project from another view without an action puts the focus on the project list",
         file="views/projects/ProjectView.cpp",
         find="""    if (act == 0)
        lvPrj->setFocus(Qt::OtherFocusReason);
    else""",
         into="""    if (act == 0) {
    } else""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Going to a project from another view shows that project in the project detail",
         file="views/projects/ProjectView.cpp",
         find="""    SetPrjDetail();
    SetActionDetail();
    ShowProjectViewTab();""",
         into="""    SetActionDetail();
    ShowProjectViewTab();""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="Going to a project that is not completed while completed projects are shown turns the switch off and lists the open projects",
         file="views/projects/ProjectView.cpp",
         find="""        SetControlValue(vchkDone, false);
        SetPrjList();""",
         into="""        SetControlValue(vchkDone, false);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The project view's middle column takes the room between the project list and the contact column",
         file="views/projects/ProjectView.cpp",
         find="""    const double fw = W - WidthTw(lblTitleP) - WidthTw(lblTitleC) - 350;""",
         into="""    const double fw = W - WidthTw(lblTitleP) - 350;""",
         tests=["app_tests"], filter=SKIP),
    dict(rule="The project list grows in height with the view and its buttons stand under it",
         file="views/projects/ProjectView.cpp",
         find="""WidthTw(lblTitleP), H - HeightTw(lblTitleP) - 1150);""",
         into="""WidthTw(lblTitleP), 5000);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),

    # ---- Further rules of the same windows and views ------------------------
    dict(rule="The next-action window's cancel button closes it without saving",
         file="views/projects/edit/frmActionPop.cpp",
         find="""        case 1: reject(); break;""",
         into="""        case 1: PopSave(); break;""",
         tests=["projects_edit_tests"]),
    dict(rule="The project window's cancel button closes it without saving",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""        case 3: reject(); break;""",
         into="""        case 3: PopSave(); break;""",
         tests=["projects_edit_tests"]),
    dict(rule="The next-action view's category filter offers \"범주없음\" before \"범주편집...\"",
         file="views/projects/ActionView.cpp",
         find="""    fillCombo(cmbCat, QStringLiteral("NA"), true);""",
         into="""    fillCombo(cmbCat, QStringLiteral("NA"), false);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The project view's category filter offers \"범주없음\" before \"범주편집...\"",
         file="views/projects/ProjectView.cpp",
         find="""{QStringLiteral("범주없음"), kEditCat});""",
         into="""{kEditCat});""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="The project view's sort box offers \"상태\", \"제목\" and \"사용자정의\" in this order",
         file="views/projects/ProjectStore.cpp",
         find="""{QStringLiteral("상태"), QStringLiteral("제목"), QStringLiteral("사용자정의")};""",
         into="""{QStringLiteral("사용자정의"), QStringLiteral("상태"), QStringLiteral("제목")};""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="An action unticked in the project view takes the colour of its date again",
         file="views/projects/ProjectView.cpp",
         find="""done ? Pref.ActClrDone : ActionRowColor(RowDate(r), false)""",
         into="""done ? Pref.ActClrDone : ActionRowColor(RowDate(r), true)""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
    dict(rule="A project being edited stays an edit after the category editor opened from its category box has closed",
         file="views/projects/edit/frmProjectPop.cpp",
         find="""                    {QStringLiteral("IngCaption"), QStringLiteral("프로젝트/다음행동")}});
    PopMode = mode;""",
         into="""                    {QStringLiteral("IngCaption"), QStringLiteral("프로젝트/다음행동")}});""",
         tests=["projects_edit_tests"]),
    dict(rule="On an empty project list the project menu offers only \"프로젝트 추가...\"",
         file="views/projects/ProjectMenus.cpp",
         find="""    for (const char* name : {"mnuPrj1_Edit", "mnuPrj1_Del", "mnuPrj1_Color", "mnuPrj1_BaseColor"})
        find(menu, name)->setEnabled(rows);""",
         into="""    for (const char* name : {"mnuPrj1_Edit", "mnuPrj1_Del", "mnuPrj1_Color", "mnuPrj1_BaseColor"})
        find(menu, name)->setEnabled(true);""",
         tests=["projects_views_tests", "app_tests"], filter=SKIP),
]
