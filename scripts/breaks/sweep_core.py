# The core's rules (start-up, data file, settings, compaction, numbering,
# project completion, list colours, lunar dates, system services and the
# procedures that keep every view in step), each with one change that breaks
# it (see scripts/break-check.py).

BREAKS = [
    # ---- the start-up road --------------------------------------------------
    dict(rule="A second copy started while one runs says \"Dayloom는 이미 실행중입니다.\" with the stop icon and ends",
         file="viewsync/Startup.cpp",
         find="""MsgBox(QStringLiteral("Dayloom는 이미 실행중입니다."), vbCritical | vbOKOnly, AppTitle());""",
         into="""MsgBox(QStringLiteral("Dayloom는 이미 실행중입니다."), vbExclamation | vbOKOnly, AppTitle());""",
         tests=["app_tests"], filter="StartupTest.*"),
    dict(rule="A data folder holding the oldest layout's file stops the start with the upgrade message before any question about a missing data file",
         file="viewsync/Startup.cpp",
         find="""    // 2. The data file of the oldest layout must be upgraded first.
    if (FileExists(DataDir() + "/gtd_data.mdb")) {
        MsgBox(QStringLiteral("데이터베이스의 업그레이드가 필요합니다. 업그레이드후 다시 시도해 주세요."), vbOKOnly, AppTitle());
        EndRun();
        return StartResult::UpgradeNeeded;
    }

    // 3. No data file: make one from the template when the user wants it. A
    // file that is there but cannot be read is reported and never replaced.
    const QString path = DataFilePath();
    if (!FileExists(path)) {
        if (QFileInfo::exists(path)) {
            ReportErrorStop(DlError(kErrPathAccess,
                                    QStringLiteral("데이터파일 '%1'을(를) 읽을 수 없습니다. 다른 프로그램이 사용 중이거나 "
                                                   "읽기 권한이 없습니다.")
                                        .arg(QDir::toNativeSeparators(path)),
                                    AppTitle()));
            EndRun();
            return StartResult::DataFileUnusable;
        }
        const int answer = MsgBox(QStringLiteral("데이터파일이 없습니다. 데이터파일을 신규로 생성하시겠습니까? "),
                                  vbInformation | vbYesNo, QStringLiteral("입력확인"));
        if (answer != vbYes) {
            EndRun();
            return StartResult::NoDataFile;
        }
        if (!createDataFile()) {
            EndRun();
            return StartResult::CreateFailed;
        }
    }
""",
         into="""    // 3. No data file: make one from the template when the user wants it. A
    // file that is there but cannot be read is reported and never replaced.
    const QString path = DataFilePath();
    if (!FileExists(path)) {
        if (QFileInfo::exists(path)) {
            ReportErrorStop(DlError(kErrPathAccess,
                                    QStringLiteral("데이터파일 '%1'을(를) 읽을 수 없습니다. 다른 프로그램이 사용 중이거나 "
                                                   "읽기 권한이 없습니다.")
                                        .arg(QDir::toNativeSeparators(path)),
                                    AppTitle()));
            EndRun();
            return StartResult::DataFileUnusable;
        }
        const int answer = MsgBox(QStringLiteral("데이터파일이 없습니다. 데이터파일을 신규로 생성하시겠습니까? "),
                                  vbInformation | vbYesNo, QStringLiteral("입력확인"));
        if (answer != vbYes) {
            EndRun();
            return StartResult::NoDataFile;
        }
        if (!createDataFile()) {
            EndRun();
            return StartResult::CreateFailed;
        }
    }

    // 2. The data file of the oldest layout must be upgraded first.
    if (FileExists(DataDir() + "/gtd_data.mdb")) {
        MsgBox(QStringLiteral("데이터베이스의 업그레이드가 필요합니다. 업그레이드후 다시 시도해 주세요."), vbOKOnly, AppTitle());
        EndRun();
        return StartResult::UpgradeNeeded;
    }
""",
         tests=["app_tests"], filter="StartupTest.*"),
    dict(rule="No to the missing data file's question ends the start and leaves no data folder behind",
         file="viewsync/Startup.cpp",
         find="""        QDir().rmdir(DataDir());""",
         into="""""",
         tests=["app_tests"], filter="StartupTest.*"),
    dict(rule="Yes to the missing data file's question makes the data file a byte copy of the empty template tdlbas.emp",
         file="viewsync/Startup.cpp",
         find="""    const QString source = AppPath() + "/tdlbas.emp";""",
         into="""    const QString source = AppPath() + "/tdlupg.emp";""",
         tests=["app_tests"], filter="StartupTest.*"),
    dict(rule="An information row whose DBPassChk is -1 (yes, as the preferences window stores it) asks for the sign-in",
         file="viewsync/Startup.cpp",
         find="""                DBPassChk = rs.Long("DBPassChk") != 0;""",
         into="""                DBPassChk = rs.Long("DBPassChk") == 1;""",
         tests=["app_tests", "shell_tests"], filter="StartupTest.*:PrivateItemsTest.*:ViewsAgree.*"),
    dict(rule="A data file stored with private items hidden (PrivateChk 3) leaves them out of the lists from the first fill",
         file="viewsync/Startup.cpp",
         find="""            if (!rs.IsNull("PrivateChk")) {
                PrivateView = static_cast<int>(rs.Long("PrivateChk"));
                PrivateDefault = PrivateView;
            }
        }
        rs.Close();
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    if (PrivateView == 1 || PrivateView == 3)
        callHook(hooks().showPrivateState, PrivateView);""",
         into="""            if (!rs.IsNull("PrivateChk"))
                PrivateDefault = static_cast<int>(rs.Long("PrivateChk"));
        }
        rs.Close();
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    if (PrivateDefault == 1 || PrivateDefault == 3)
        callHook(hooks().showPrivateState, PrivateDefault);""",
         tests=["app_tests", "shell_tests", "app_rules_tests"]),
    dict(rule="While private items are hidden the status bar shows the closed-lock picture, while they are shown the open one",
         file="shell/frmMain.cpp",
         find="""        privateText_->setText(u("보안항목 숨김"));
        privateIconKey_ = "icoPrivateOn";""",
         into="""        privateText_->setText(u("보안항목 숨김"));
        privateIconKey_ = "icoPrivateOff";""",
         tests=["app_tests", "shell_tests"]),
    dict(rule="The sign-in comes before the data-version check: an older file asks for its password first, then says it must be upgraded",
         file="viewsync/Startup.cpp",
         find="""    // 7. Sign-in.
    std::optional<QString> signedIn;
    if (DBPassChk) {
        QString entry;
        if (!hooks().signIn || !hooks().signIn(&entry)) {
            EndRun();
            return StartResult::SignInCancelled;
        }
        signedIn = entry;
    }

    // 8.
    JnalUnlocked = false;
    FillWeekDayNames();

    // 9. The splash window and its data-version check.
    const bool versionOk = hooks().showSplash ? hooks().showSplash() : CheckDataVersion();
    if (endIfDamaged())
        return StartResult::DataFileUnusable;
    if (!versionOk) {
        EndRun();
        return StartResult::WrongDataVersion;
    }""",
         into="""    // 9. The splash window and its data-version check.
    const bool versionOk = hooks().showSplash ? hooks().showSplash() : CheckDataVersion();
    if (endIfDamaged())
        return StartResult::DataFileUnusable;
    if (!versionOk) {
        EndRun();
        return StartResult::WrongDataVersion;
    }

    // 7. Sign-in.
    std::optional<QString> signedIn;
    if (DBPassChk) {
        QString entry;
        if (!hooks().signIn || !hooks().signIn(&entry)) {
            EndRun();
            return StartResult::SignInCancelled;
        }
        signedIn = entry;
    }

    // 8.
    JnalUnlocked = false;
    FillWeekDayNames();""",
         tests=["app_tests"], filter="StartupTest.*"),
    dict(rule="A data file without the information table counts as version 1.0: the start ends with the upgrade message and no error box",
         file="viewsync/Startup.cpp",
         find="""        if (!DB().TableExists(QStringLiteral("DBInfoTable")))
            return QStringLiteral("1.0");
""",
         into="""""",
         tests=["app_tests", "shell_tests"], filter="StartupTest.*:SplashTest.*"),
    dict(rule="The views load in the order next actions, projects, contacts, inbox, someday/maybe, memo, journal, review-later, week, home",
         file="viewsync/ViewRegistry.cpp",
         find="""    static const QStringList order = {"frmAction", "frmProject", "frmCont",   "frmInbox", "frmSM",
                                      "frmMemo",   "frmJournal", "frmReview", "frmWeek",  "frmHome"};""",
         into="""    static const QStringList order = {"frmAction", "frmProject", "frmCont",   "frmInbox", "frmSM",
                                      "frmMemo",   "frmReview", "frmJournal", "frmWeek",  "frmHome"};""",
         tests=["app_tests", "shell_tests"], filter="StartupTest.*:CompactTest.*"),
    dict(rule="The home view is in front when the start is done",
         file="viewsync/Startup.cpp",
         find="""    // 12. - 14.
    callHook(hooks().showHome);""",
         into="""    // 12. - 14.""",
         tests=["app_tests"], filter="StartupTest.*"),
    dict(rule="The start clears the combo-box flag a view's load may have left set, so the user's first choice or tick is not taken for code's",
         file="viewsync/Startup.cpp",
         find="""    CmbSetFlag = 0;
    callHook(hooks().unloadSplash);""",
         into="""    callHook(hooks().unloadSplash);""",
         tests=["app_tests"]),
    dict(rule="The splash window is gone when the start is done",
         file="viewsync/Startup.cpp",
         find="""    callHook(hooks().unloadSplash);""",
         into="""""",
         tests=["app_tests", "shell_tests"], filter="StartupTest.*:SplashTest.*"),
    dict(rule="A stored WindowState of 2 maximises the main window; 1 (minimised) places it by the stored edges in the normal state",
         file="viewsync/Startup.cpp",
         find="""GetAppSetting("WindowState", "0"))) == 2;""",
         into="""GetAppSetting("WindowState", "0"))) >= 1;""",
         tests=["app_tests"], filter="StartupTest.*"),
    dict(rule="The main window's left edge comes from WindowLeft and its top edge from WindowTop",
         file="viewsync/Startup.cpp",
         find="""    place.left = LeadingNumber(GetAppSetting("WindowLeft", "1500"));
    place.top = LeadingNumber(GetAppSetting("WindowTop", "1500"));""",
         into="""    place.left = LeadingNumber(GetAppSetting("WindowTop", "1500"));
    place.top = LeadingNumber(GetAppSetting("WindowLeft", "1500"));""",
         tests=["app_tests"], filter="StartupTest.*"),
    dict(rule="Without a stored placement the main window is 12000 twips wide and 9000 high",
         file="viewsync/Startup.cpp",
         find="""    place.width = LeadingNumber(GetAppSetting("WindowWidth", "12000"));
    place.height = LeadingNumber(GetAppSetting("WindowHeight", "9000"));""",
         into="""    place.width = LeadingNumber(GetAppSetting("WindowWidth", "9000"));
    place.height = LeadingNumber(GetAppSetting("WindowHeight", "12000"));""",
         tests=["app_tests"], filter="StartupTest.*"),
    dict(rule="With the update check switched on the start asks quietly for a newer version; switched off it asks nothing",
         file="viewsync/Startup.cpp",
         find="""    if (Pref.UpdateChk)
        callHook(hooks().silentUpdateCheck);""",
         into="""    if (!Pref.UpdateChk)
        callHook(hooks().silentUpdateCheck);""",
         tests=["shell_tests", "app_tests"], filter="UpdateCheckTest.*:StartupTest.*:MainWindowTest.*"),
    dict(rule="Unloading every window goes from the last loaded window back to the second, so the views go in the reverse of their load order",
         file="platform/ui/Windows.cpp",
         find="""        destroy(At(Count() - 1));""",
         into="""        destroy(At(std::max(keep, 0)));""",
         tests=["shell_tests", "platform_tests"]),
    dict(rule="Unloading every window keeps the main window and unloads all the others, the views included",
         file="viewsync/Startup.cpp",
         find="""    Windows::UnloadFrom(1);""",
         into="""    Windows::UnloadFrom(2);""",
         tests=["shell_tests", "app_tests"], filter="CompactTest.*:StartupTest.*:ViewsAgree.*"),
    dict(rule="The preferences are read before the main window loads, so the tool bar is hidden from the first moment when IconMenu is off",
         file="viewsync/Startup.cpp",
         find="""    // 5. Preferences before the main window loads (it applies IconMenu).
    LoadPreferences();
    if (endIfDamaged())
        return StartResult::DataFileUnusable;
    ClearBackupWorkFiles(Pref.BackupDir);
    ClearBackupWorkFiles(AppPath() + "/backup");

    // 6. The information row; this loads the main window.
    callHook(hooks().loadMainWindow);""",
         into="""    // 6. The information row; this loads the main window.
    callHook(hooks().loadMainWindow);

    // 5. Preferences before the main window loads (it applies IconMenu).
    LoadPreferences();
    if (endIfDamaged())
        return StartResult::DataFileUnusable;
    ClearBackupWorkFiles(Pref.BackupDir);
    ClearBackupWorkFiles(AppPath() + "/backup");""",
         tests=["shell_tests"]),

    # ---- the data file, its layout and the information row ------------------
    dict(rule="A new data file made from the template shows private items (PrivateChk 1) and asks for no sign-in",
         file="core/Schema.cpp",
         find="""VALUES (1, ?1, 0, '', 0, 1, '', '', '')""",
         into="""VALUES (1, ?1, 0, '', 0, 3, '', '', '')""",
         tests=["store_tests", "app_tests"], filter="TemplateTest.*:StartupTest.*"),
    dict(rule="Every data file holds the context \"@어디서나\" as lookup row 17 and \"@대기\" as row 30",
         file="core/Schema.cpp",
         find="""{kLkAnywhere, "AP", "@어디서나"}, {kLkWaiting, "AP", "@대기"},""",
         into="""{kLkAnywhere, "AP", "@대기"}, {kLkWaiting, "AP", "@어디서나"},""",
         tests=["store_tests", "home_tests"]),
    dict(rule="The data file is opened for this run alone: no second program can open it meanwhile",
         file="core/DataFile.cpp",
         find="""    MyDB = db::Database::Open(strDBPath, DataFilePassword(), true);""",
         into="""    MyDB = db::Database::Open(strDBPath, DataFilePassword(), false);""",
         tests=["store_tests"]),
    dict(rule="The first sign-in that matches a password kept in the clear replaces it by its digest",
         file="viewsync/Startup.cpp",
         find="""    if (signedIn && !IsPasswordDigest(DBPass)) {""",
         into="""    if (signedIn && IsPasswordDigest(DBPass)) {""",
         tests=["app_tests"], filter="StartupTest.*"),

    # ---- the database engine ------------------------------------------------
    dict(rule="An edit of a record that is not there fails with \"no current record\" and writes nothing",
         file="core/db/Database.cpp",
         find="""void Table::Edit()
{
    if (!current_)""",
         into="""void Table::Edit()
{
    if (false)""",
         tests=["store_tests", "viewsync_tests"]),
    dict(rule="An edit of a record deleted meanwhile reports that the record was deleted and writes nothing",
         file="core/db/Database.cpp",
         find="""        if (changed == 0) {
            mode_ = Mode::None;
            current_ = false;
            throw makeError(kErrRecordDeleted, QStringLiteral("레코드가 삭제되었습니다."));
        }""",
         into="""""",
         tests=["store_tests"]),

    # ---- the settings file --------------------------------------------------
    dict(rule="A settings key with nothing after its equals sign reads as the default",
         file="core/Ini.cpp",
         find="""    return v.isEmpty() ? defaultValue : v;""",
         into="""    return v.isNull() ? defaultValue : v;""",
         tests=["store_tests"]),
    dict(rule="A failed write of the settings file says \"An error occured while writing profile!\", word for word",
         file="core/Ini.cpp",
         find="""An error occured while writing profile!""",
         into="""An error occurred while writing profile!""",
         tests=["store_tests"]),
    dict(rule="Of two sections of the same name in the settings file the first one counts",
         file="core/Ini.cpp",
         find="""            if (inSection)
                break;  // the first matching section counts""",
         into="""""",
         tests=["store_tests"]),
    dict(rule="HomeDay's second digit is the review look-ahead and its third the waiting-for look-ahead",
         file="core/Preferences.cpp",
         find="""    p.HomeDayReview = digit(1);
    p.HomeDayWF = digit(2);""",
         into="""    p.HomeDayReview = digit(2);
    p.HomeDayWF = digit(1);""",
         tests=["store_tests"]),
    dict(rule="The week view's project tag takes its length from WPrjShowNo, not from the home view's key",
         file="core/Preferences.cpp",
         find="""    p.WPrjShowNo = integer("WPrjShowNo", defaults.WPrjShowNo);""",
         into="""    p.WPrjShowNo = integer("TPrjShowNo", defaults.WPrjShowNo);""",
         tests=["store_tests", "week_tests"]),
    dict(rule="The next-action view's project tag is switched by APrjShow, not by the home view's switch",
         file="core/Preferences.cpp",
         find="""    p.APrjShow = boolean("APrjShow", true);""",
         into="""    p.APrjShow = boolean("TPrjShow", true);""",
         tests=["store_tests", "projects_views_tests"]),
    dict(rule="The done colour is read from ActClrDone, the undated colour from ActClrNoTime",
         file="core/Preferences.cpp",
         find="""    p.ActClrDone = colour("ActClrDone", defaults.ActClrDone);""",
         into="""    p.ActClrDone = colour("ActClrNoTime", defaults.ActClrDone);""",
         tests=["store_tests", "maintenance_tests", "app_rules_tests"]),
    dict(rule="The brackets of the project tag are read trimmed of blanks",
         file="core/Preferences.cpp",
         find="""    p.Sep1 = limited("Sep1", "[", kMaxBracketSetting).trimmed();""",
         into="""    p.Sep1 = limited("Sep1", "[", kMaxBracketSetting);""",
         tests=["store_tests"]),
    dict(rule="Without the key, the home view lists undated next actions too (NoDatedAct on)",
         file="core/Preferences.cpp",
         find="""    p.NoDatedAct = boolean("NoDatedAct", true);""",
         into="""    p.NoDatedAct = boolean("NoDatedAct", false);""",
         tests=["store_tests", "home_tests", "app_tests"]),
    dict(rule="Without the key, the quiet update check runs at start-up (UpdateChk on)",
         file="core/Preferences.cpp",
         find="""    p.UpdateChk = boolean("UpdateChk", true);""",
         into="""    p.UpdateChk = boolean("UpdateChk", false);""",
         tests=["store_tests", "shell_tests"]),
    dict(rule="Without the key, projects waiting (\"대기중\") are dark red, colour 192",
         file="core/Preferences.h",
         find="""    WinColorNo PrjClrWait = 192;""",
         into="""    WinColorNo PrjClrWait = 128;""",
         tests=["store_tests", "maintenance_tests", "projects_views_tests", "app_rules_tests"]),
    dict(rule="Without the key, calendar entries are dark blue, colour 10485760",
         file="core/Preferences.h",
         find="""    WinColorNo CInfoClr = 10485760;""",
         into="""    WinColorNo CInfoClr = 16711680;""",
         tests=["store_tests", "maintenance_tests", "week_tests", "home_tests", "app_rules_tests"]),
    dict(rule="Without the key, the week view's project tag has the length unit 10",
         file="core/Preferences.h",
         find="""    int WPrjShowNo = 10;""",
         into="""    int WPrjShowNo = 15;""",
         tests=["store_tests", "week_tests", "maintenance_tests"]),
    dict(rule="The home view's context filter is stored at exit as the number of its context (kind AP)",
         file="core/Preferences.cpp",
         find="""{"DAt", "AP", "0"}""",
         into="""{"DAt", "NA", "0"}""",
         tests=["store_tests", "app_tests"]),
    dict(rule="The contacts view's category filter is stored at exit as the number of a contact category (kind CT)",
         file="core/Preferences.cpp",
         find="""{"CCat", "CT", "0"}""",
         into="""{"CCat", "NA", "0"}""",
         tests=["store_tests", "contacts_tests", "app_tests"]),
    dict(rule="The contacts view sorts by name, then company, until another sort is chosen",
         file="core/Preferences.cpp",
         find="""{"CSort", nullptr, "이름,회사명"}""",
         into="""{"CSort", nullptr, "회사명,이름"}""",
         tests=["contacts_tests", "app_tests", "app_rules_tests"]),
    dict(rule="The memo pad sorts by title until another sort is chosen",
         file="core/Preferences.cpp",
         find="""{"MSort", nullptr, "제목"}""",
         into="""{"MSort", nullptr, "입력날짜"}""",
         tests=["collect_tests", "app_tests"]),
    dict(rule="The project view sorts by status until another sort is chosen",
         file="core/Preferences.cpp",
         find="""{"PSort", nullptr, "상태"}""",
         into="""{"PSort", nullptr, "제목"}""",
         tests=["projects_views_tests", "home_tests", "app_tests"]),
    dict(rule="The next-action view starts its context filter on the context stored under AAt, its category filter on ACat",
         file="views/projects/ActionView.cpp",
         find="""    selectComboText(cmbAt, ReadCmbSetCategory("AAt"));""",
         into="""    selectComboText(cmbAt, ReadCmbSetCategory("ACat"));""",
         tests=["projects_views_tests", "app_tests"]),
    dict(rule="The exit stores the main window's top edge under WindowTop and its left edge under WindowLeft",
         file="viewsync/WindowPlacement.cpp",
         find="""    SaveAppSetting("WindowTop", single(g.top()));
    SaveAppSetting("WindowLeft", single(g.left()));""",
         into="""    SaveAppSetting("WindowTop", single(g.left()));
    SaveAppSetting("WindowLeft", single(g.top()));""",
         tests=["viewsync_tests", "shell_tests"]),
    dict(rule="A maximised main window stores only its state, keeping the sizes of its normal state",
         file="viewsync/WindowPlacement.cpp",
         find="""    if (state != 0)
        return;""",
         into="""""",
         tests=["viewsync_tests", "shell_tests"]),

    # ---- compaction ---------------------------------------------------------
    dict(rule="The compaction asks first, with \"계속하시겠습니까?\" on a line of its own",
         file="viewsync/Compact.cpp",
         find="""    const int answer = MsgBox(QStringLiteral("데이터베이스를 정리(압축)합니다. 약간의 시간이 소요될 수 있습니다.") + "\\n" +""",
         into="""    const int answer = MsgBox(QStringLiteral("데이터베이스를 정리(압축)합니다. 약간의 시간이 소요될 수 있습니다.") + " " +""",
         tests=["shell_tests"], filter="CompactTest.*"),
    dict(rule="No to the compaction's question changes nothing and keeps every view open",
         file="viewsync/Compact.cpp",
         find="""    if (answer != vbYes)
        return false;""",
         into="""    if (answer == vbCancel)
        return false;""",
         tests=["shell_tests"], filter="CompactTest.*"),
    dict(rule="A finished compaction says \"데이터베이스 정리가 완료되었습니다.\" under the title \"데이터베이스 압축\"",
         file="viewsync/Compact.cpp",
         find="""MsgBox(QStringLiteral("데이터베이스 정리가 완료되었습니다."), vbOKOnly, QStringLiteral("데이터베이스 압축"));""",
         into="""MsgBox(QStringLiteral("데이터베이스 정리가 완료되었습니다."), vbOKOnly, QStringLiteral("입력확인"));""",
         tests=["shell_tests"], filter="CompactTest.*"),
    dict(rule="After a compaction the home view is in front",
         file="viewsync/Startup.cpp",
         find="""    if (h.showHome)
        h.showHome();""",
         into="""""",
         tests=["shell_tests", "app_tests", "maintenance_tests"]),
    dict(rule="A compaction keeps the journal text typed just before it: the views are unloaded, and the journal saves its text, before the data file is copied",
         file="viewsync/Compact.cpp",
         find="""    UnloadAllForms();
    QCoreApplication::processEvents();

    bool compacted = false;
    {
        WaitCursor wait;
        try {
            compactInto(DataFilePath(), CompactTempPath());
            compacted = true;""",
         into="""    bool compacted = false;
    {
        WaitCursor wait;
        try {
            compactInto(DataFilePath(), CompactTempPath());
            UnloadAllForms();
            QCoreApplication::processEvents();
            compacted = true;""",
         tests=["shell_tests", "app_tests", "journal_views_tests"]),
    dict(rule="The compacted data file keeps the data-file password",
         file="viewsync/Compact.cpp",
         find="""        DB().ExportTo(tempPath, password);""",
         into="""        DB().ExportTo(tempPath, QString());""",
         tests=["shell_tests"], filter="CompactTest.*"),
    dict(rule="A copy left by an interrupted compaction never blocks the next one",
         file="viewsync/Compact.cpp",
         find="""    if (QFileInfo::exists(tempPath) && !QFile::remove(tempPath))""",
         into="""    if (QFileInfo::exists(tempPath))""",
         tests=["shell_tests"], filter="CompactTest.*"),

    # ---- numbering and lookups ----------------------------------------------
    dict(rule="A new record's number is the largest number of its table plus one",
         file="core/Numbering.cpp",
         find="""        const qint64 next = v.toLongLong() + 1;""",
         into="""        const qint64 next = v.toLongLong();""",
         tests=["store_tests"]),
    dict(rule="A new review-later item is numbered from the review-later table",
         file="core/Numbering.cpp",
         find="""qint32 GetNewFrNo() { return newNumber("TFReviewTable", "FrNo"); }""",
         into="""qint32 GetNewFrNo() { return newNumber("TSmTable", "SmNo"); }""",
         tests=["store_tests", "collect_tests"]),
    dict(rule="A name is looked up within its own kind: \"범주없음\" of the general categories is 21, of the contact categories 20",
         file="core/Numbering.cpp",
         find="""QStringLiteral("SELECT LkNo FROM TLookUpTable WHERE LkCatID = ?1 AND LkCatName = ?2"), {kind, name});""",
         into="""QStringLiteral("SELECT LkNo FROM TLookUpTable WHERE ?1 <> '' AND LkCatName = ?2"), {kind, name});""",
         tests=["store_tests"]),
    dict(rule="A name that matches no lookup row gives 0, not the error result -1",
         file="core/Numbering.cpp",
         find="""        return rs.RecordCount() > 0 ? static_cast<qint32>(rs.Long(QStringLiteral("LkNo"))) : 0;""",
         into="""        return rs.RecordCount() > 0 ? static_cast<qint32>(rs.Long(QStringLiteral("LkNo"))) : -1;""",
         tests=["store_tests"]),
    dict(rule="A failed new number shows one error box and gives -1",
         file="core/Numbering.cpp",
         find="""        ReportError(e);
        return -1;
    }
}

template <class T>""",
         into="""        ReportError(e);
        return 0;
    }
}

template <class T>""",
         tests=["store_tests"]),
    dict(rule="The categories in use count inbox items by IbCat and review-later items by FrCat",
         file="core/Numbering.cpp",
         find="""{"TInboxTable", "IbCat"},      {"TFReviewTable", "FrCat"},""",
         into="""{"TInboxTable", "FrCat"},      {"TFReviewTable", "IbCat"},""",
         tests=["store_tests", "maintenance_tests"]),
    dict(rule="A project's private flag and status are each read from their own field",
         file="core/Numbering.cpp",
         find="""                    f = {rs.Field(0), rs.Field(1), rs.Field(2)};""",
         into="""                    f = {rs.Field(0), rs.Field(2), rs.Field(1)};""",
         tests=["store_tests"]),
    dict(rule="A project's title, status and private flag are read anew after any change of the data file",
         file="core/Numbering.cpp",
         find="""            if (db.Serial() != serial_ || db.ChangeCount() != changes_) {""",
         into="""            if (db.Serial() != serial_) {""",
         tests=["store_tests"]),

    # ---- the project completion offer ---------------------------------------
    dict(rule="Ticking a project's last open action in a list offers to complete the project",
         file="viewsync/PrjComplete.cpp",
         find="""        return alreadyDone ? open >= 1 : open > 1;""",
         into="""        return alreadyDone ? open >= 1 : open >= 1;""",
         tests=["projects_edit_tests"]),
    dict(rule="An action saved as done in its window with no other open action of its project offers to complete the project",
         file="viewsync/PrjComplete.cpp",
         find="""    const bool alreadyDone = CmbSetFlag == 1;""",
         into="""    const bool alreadyDone = false;""",
         tests=["projects_edit_tests"]),
    dict(rule="A project whose status is \"완료\", blanks around it or not, is never offered",
         file="viewsync/PrjComplete.cpp",
         find="""    const QString status = GetPrjStatus(prjNo).trimmed();""",
         into="""    const QString status = GetPrjStatus(prjNo);""",
         tests=["projects_edit_tests"]),
    dict(rule="Yes to the offer gives the project the colour of completed projects, whatever colour it had",
         file="viewsync/PrjComplete.cpp",
         find="""        t.SetField(QStringLiteral("PrjColor"), static_cast<qlonglong>(Pref.PrjClrFinish));""",
         into="""        t.SetField(QStringLiteral("PrjColor"), static_cast<qlonglong>(-1));""",
         tests=["projects_edit_tests"]),
    dict(rule="Yes to the offer takes the completed project out of the home view's project list at once",
         file="views/home/HomeView.cpp",
         find="""        {"SetPrjList", [this] { SetPrjList(); }},""",
         into="""""",
         tests=["app_tests", "home_tests", "app_rules_tests"]),
    dict(rule="Saving an action as done in its window while its project has another open action asks nothing",
         file="views/projects/edit/frmActionPop.cpp",
         find="""            CmbSetFlag = 1;
            OfferPrjComplete(lblPrj->Number());""",
         into="""            OfferPrjComplete(lblPrj->Number());""",
         tests=["projects_edit_tests", "app_tests"]),
    dict(rule="Ticking an action in a week day list offers to complete its project before the tick is stored, so another open action of the project means no offer",
         file="views/week/frmWeek.cpp",
         find="""        if (ticked && prj != 0)
            OfferPrjComplete(prj);
        SetActionDone(IngActionNo, ticked);""",
         into="""        SetActionDone(IngActionNo, ticked);
        if (ticked && prj != 0)
            OfferPrjComplete(prj);""",
         tests=["week_tests", "app_tests"]),
    dict(rule="Unticking an action in a week day list never offers to complete its project",
         file="views/week/frmWeek.cpp",
         find="""        if (ticked && prj != 0)
            OfferPrjComplete(prj);""",
         into="""        if (prj != 0)
            OfferPrjComplete(prj);""",
         tests=["week_tests", "app_tests"]),
    dict(rule="Ticking an action in a home day list offers to complete its project before the tick is stored, so another open action of the project means no offer",
         file="views/home/HomeView.cpp",
         find="""        if (ticked) {
            const qint32 prjNo = row->text(kPrjNo).toInt();
            if (prjNo != 0)
                OfferPrjComplete(prjNo);
        }
        // The row may be gone after the project question (a rebuild).
        SetActionDone(IngActionNo, ticked);""",
         into="""        // The row may be gone after the project question (a rebuild).
        const qint32 prjNo = row->text(kPrjNo).toInt();
        SetActionDone(IngActionNo, ticked);
        if (ticked && prjNo != 0)
            OfferPrjComplete(prjNo);""",
         tests=["home_tests", "app_tests"]),
    dict(rule="Ticking an action in the project view's action list offers to complete the project before the tick is stored",
         file="views/projects/ProjectView.cpp",
         find="""    if (ticked) {
        try {
            OfferPrjComplete(CurrentRowNumber(lvPrj));
        } catch (const DlError&) {
        }
    }
    try {
        SetActionDone(IngActionNo, ticked);
    } catch (const DlError& e) {
        ReportError(e);
        DrawTickBack(lvAct, key, ticked, paint);
    }""",
         into="""    try {
        SetActionDone(IngActionNo, ticked);
    } catch (const DlError& e) {
        ReportError(e);
        DrawTickBack(lvAct, key, ticked, paint);
    }
    if (ticked) {
        try {
            OfferPrjComplete(CurrentRowNumber(lvPrj));
        } catch (const DlError&) {
        }
    }""",
         tests=["projects_views_tests", "app_tests"]),

    # ---- list colours, stripes and project tags -----------------------------
    dict(rule="An undated action keeps the undated colour even when it is ticked",
         file="viewsync/ListColors.cpp",
         find="""    if (!date.isValid())
        return Pref.ActClrNoTime;  // an undated row never takes the done colour
    if (done)
        return Pref.ActClrDone;""",
         into="""    if (done)
        return Pref.ActClrDone;
    if (!date.isValid())
        return Pref.ActClrNoTime;""",
         tests=["projects_views_tests"]),
    dict(rule="A special day or anniversary row takes its colour on its text only",
         file="viewsync/ListColors.cpp",
         find="""        paintRow(row, brushes.of(Pref.SDayClr), 0);""",
         into="""        paintRow(row, brushes.of(Pref.SDayClr), lastColumn);""",
         tests=["projects_views_tests"]),
    dict(rule="The week view's day lists colour an action's text and date, never its third column",
         file="viewsync/ListColors.cpp",
         find="""    colorActions(list, 1);""",
         into="""    colorActions(list, 2);""",
         tests=["projects_views_tests", "week_tests"]),
    dict(rule="The done colour of a project's action list goes only to actions (rows keyed ID) marked done",
         file="viewsync/ListColors.cpp",
         find="""        if (RowKey(row).left(2) != QLatin1String("ID"))
            continue;""",
         into="""""",
         tests=["projects_views_tests"]),
    dict(rule="An open action dated before today takes the past-due colour, one dated after today the colour of later actions",
         file="viewsync/ListColors.cpp",
         find="""    if (date < today)
        return Pref.ActClrPast;
    if (date > today)
        return Pref.ActClrFur;""",
         into="""    if (date < today)
        return Pref.ActClrFur;
    if (date > today)
        return Pref.ActClrPast;""",
         tests=["projects_views_tests"]),
    dict(rule="The colours compare an action's date with today's local date, not with the date in UTC",
         file="viewsync/ListColors.cpp",
         find="""    if (!list)
        return;
    const QDate today = Today();""",
         into="""    if (!list)
        return;
    const QDate today = Now().toUTC().date();""",
         tests=["projects_views_tests", "home_tests", "week_tests", "app_tests"]),
    dict(rule="The project tag marks a shortened title with \"..\" and no other",
         file="viewsync/ListColors.cpp",
         find="""    const bool shortened = title.trimmed() != cut;""",
         into="""    const bool shortened = title != cut;""",
         tests=["projects_views_tests"]),
    dict(rule="A stripe line lies at the height of one row in the line colour, every two rows",
         file="viewsync/ListColors.cpp",
         find="""        p.fillRect(0, h, tile.width(), 1, ColorFromWin(lineColor));""",
         into="""        p.fillRect(0, h - 1, tile.width(), 1, ColorFromWin(lineColor));""",
         tests=["projects_views_tests", "maintenance_tests"]),
    dict(rule="The stripe lines behind the rows are drawn in the colour red 234, green 235, blue 247",
         file="viewsync/ListColors.h",
         find="""constexpr WinColorNo kListStripeColor = RGBColor(234, 235, 247);""",
         into="""constexpr WinColorNo kListStripeColor = RGBColor(247, 235, 234);""",
         tests=["projects_views_tests", "home_tests", "maintenance_tests", "app_rules_tests"]),
    dict(rule="A project status colour is the colour of that very status: \"대기중\" the waiting colour, \"보류중\" the on-hold colour",
         file="viewsync/ListColors.cpp",
         find="""    if (status == QStringLiteral("대기중"))
        return Pref.PrjClrWait;
    if (status == QStringLiteral("보류중"))
        return Pref.PrjClrII;""",
         into="""    if (status == QStringLiteral("대기중"))
        return Pref.PrjClrII;
    if (status == QStringLiteral("보류중"))
        return Pref.PrjClrWait;""",
         tests=["projects_views_tests", "projects_edit_tests"]),
    dict(rule="The home view's project-actions list shows the project's done actions in the done colour",
         file="views/home/HomeView.cpp",
         find="""    ColorDoneRows(lvActByPrj);""",
         into="""""",
         tests=["home_tests", "app_tests"]),
    dict(rule="The week view's project-actions list shows the project's done actions in the done colour",
         file="views/week/frmWeek.cpp",
         find="""    ColorDoneRows(lvPrj);""",
         into="""""",
         tests=["week_tests", "app_tests"]),
    dict(rule="The journal's list of the day's items shows done actions in the done colour",
         file="views/journal/frmJournal.cpp",
         find="""        ColorDoneRows(lvAct);""",
         into="""""",
         tests=["journal_views_tests", "app_rules_tests"]),
    dict(rule="The project view's action list colours each action by its date and tick",
         file="views/projects/ProjectView.cpp",
         find="""    ColorActionRows(items);""",
         into="""""",
         tests=["projects_views_tests", "app_tests"]),
    dict(rule="The home view's review list colours each item by its review date",
         file="views/home/HomeView.cpp",
         find="""        ColorActionList(lvReview);""",
         into="""""",
         tests=["home_tests", "app_tests"]),
    dict(rule="The home view's waiting-for list colours each item by its date",
         file="views/home/HomeView.cpp",
         find="""                    AddActionRow(rows, a, true, QStringLiteral("icoWAction2"));
        ColorActionRows(rows.Rows());""",
         into="""                    AddActionRow(rows, a, true, QStringLiteral("icoWAction2"));""",
         tests=["home_tests", "app_tests"]),
    dict(rule="The week view's day lists colour each action by its date and tick",
         file="views/week/frmWeek.cpp",
         find="""    ColorWeekList(list);""",
         into="""""",
         tests=["week_tests", "app_tests"]),
    dict(rule="The next-action list colours each action by its date and tick",
         file="views/projects/ActionView.cpp",
         find="""            ColorActionRows(fill->apart.MakePiece(""",
         into="""            (fill->apart.MakePiece(""",
         tests=["projects_views_tests", "app_tests"]),
    dict(rule="The home view's project tag takes its length unit from TPrjShowNo",
         file="views/home/HomeRows.cpp",
         find="""Pref.TPrjShowNo);""",
         into="""Pref.WPrjShowNo);""",
         tests=["home_tests", "app_tests"]),
    dict(rule="The week view's project tag takes its length unit from WPrjShowNo",
         file="views/week/WeekStore.cpp",
         find="""    o.prjShowNo = Pref.WPrjShowNo;""",
         into="""    o.prjShowNo = Pref.TPrjShowNo;""",
         tests=["week_tests", "app_tests"]),
    dict(rule="The next-action view's project tag takes its switch and length unit from APrjShow and APrjShowNo",
         file="views/projects/ActionView.cpp",
         find="""            fill->look = {Pref.APrjShow, Pref.APrjShowNo, Pref.Time24, v.IngActionNo};""",
         into="""            fill->look = {Pref.APrjShow, Pref.TPrjShowNo, Pref.Time24, v.IngActionNo};""",
         tests=["projects_views_tests", "app_tests"]),
    dict(rule="The home view's lists get row stripes only while coloured stripes are switched on",
         file="views/home/HomeView.cpp",
         find="""void HomeView::finishFill(QTreeWidget* list)
{
    if (Pref.LvLineColor)""",
         into="""void HomeView::finishFill(QTreeWidget* list)
{
    if (Pref.LvGridLine)""",
         tests=["home_tests", "app_tests", "maintenance_tests"]),

    # ---- lunar dates --------------------------------------------------------
    dict(rule="A lunar month's solar date skips the leap month before it (lunar 2023-03-01 is 2023-04-20)",
         file="core/lunar/Lunar.cpp",
         find="""        if (isOrdinaryDigit(c) && ++ordinary == month)""",
         into="""        if (++ordinary == month)""",
         tests=["dl_lunar_tests"]),
    dict(rule="A lunar date whose day count ends a solar year is 31 December, not day 0 of January",
         file="core/lunar/Lunar.cpp",
         find="""    while (n > solarYearDays(solarYear)) {""",
         into="""    while (n >= solarYearDays(solarYear)) {""",
         tests=["dl_lunar_tests"]),
    dict(rule="A day of a lunar leap month is given the number of the month it repeats",
         file="core/lunar/Lunar.cpp",
         find="""        if (isOrdinaryDigit(c))
            ++lunarMonth;""",
         into="""        ++lunarMonth;""",
         tests=["dl_lunar_tests"]),
    dict(rule="The last day of a lunar month stays in that month (solar 2012-05-20 is lunar 2012-03-30)",
         file="core/lunar/Lunar.cpp",
         find="""        if (remaining <= length)
            break;""",
         into="""        if (remaining < length)
            break;""",
         tests=["dl_lunar_tests"]),
    dict(rule="A year divisible by 400 is a solar leap year (2000 has 29 February)",
         file="core/lunar/Lunar.cpp",
         find="""    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;""",
         into="""    return year % 4 == 0 && year % 100 != 0;""",
         tests=["dl_lunar_tests"]),
    dict(rule="A solar date after the lunar table's last day gives no lunar date",
         file="core/lunar/Lunar.cpp",
         find="""    if (lunarDay < 1 || lunarDay > kDaysBefore[kYears])
        return {};""",
         into="""    if (lunarDay < 1)
        return {};""",
         tests=["dl_lunar_tests", "home_tests", "week_tests"]),

    # ---- system services ----------------------------------------------------
    dict(rule="The text fetched from a web address is cut at the byte limit",
         file="services/UrlText.cpp",
         find="""            body_ += reply_->read(room);""",
         into="""            body_ += reply_->readAll();""",
         tests=["dl_services_tests"]),
    dict(rule="Selecting a combo box entry by code runs none of the box's handlers",
         file="services/Windows.cpp",
         find="""    const QSignalBlocker blocker(combo);""",
         into="""""",
         tests=["dl_services_tests", "maintenance_tests"]),
    dict(rule="A text missing from a combo box selects the fallback entry, added only when the box lacks it",
         file="services/Windows.cpp",
         find="""    int at = combo->findText(fallback, Qt::MatchExactly | Qt::MatchCaseSensitive);""",
         into="""    int at = -1;""",
         tests=["dl_services_tests", "maintenance_tests"]),
    dict(rule="A folder is no file: the file test gives false for it",
         file="services/Files.cpp",
         find="""    if (!fs::is_regular_file(p, ec))
        return false;""",
         into="""    if (!fs::exists(p, ec))
        return false;""",
         tests=["dl_services_tests"]),
    dict(rule="The backup files are counted by their ending whatever its letter case (\".GBK\" too)",
         file="services/Files.cpp",
         find="""    return name.right(ending.size()).toLower() == ending;""",
         into="""    return name.right(ending.size()) == ending;""",
         tests=["dl_services_tests", "maintenance_tests"]),
    dict(rule="A folder that cannot be listed is told in a box titled \"에러안내\" that ends in \"(Get_File_Cnt)     \"",
         file="services/Files.cpp",
         find="""    MsgBox(QString::number(e.number) + QStringLiteral("\\n\\n") + e.text + QStringLiteral("(Get_File_Cnt)     "),
           vbExclamation | vbOKOnly, QStringLiteral("에러안내"));""",
         into="""    MsgBox(QString::number(e.number) + QStringLiteral("\\n\\n") + e.text + QStringLiteral("(Get_File_Cnt)"),
           vbExclamation | vbOKOnly, QStringLiteral("에러안내"));""",
         tests=["dl_services_tests", "maintenance_tests"]),
    dict(rule="A folder chosen in the folder browser comes back with a separator at its end; a cancelled browser gives nothing",
         file="services/Shell.cpp",
         find="""    return AddBackslash(folder);""",
         into="""    return folder;""",
         tests=["dl_services_tests", "maintenance_tests"]),

    # ---- reselecting a row after a rebuild ----------------------------------
    dict(rule="With the week view in front a saved action is selected again in its day list before the project panel's list",
         file="viewsync/UpdateLists.cpp",
         find="""    case kViewWeek: form = "frmWeek"; lists = weekLists() << "lvPrj"; break;""",
         into="""    case kViewWeek: form = "frmWeek"; lists = QStringList{"lvPrj"} + weekLists(); break;""",
         tests=["viewsync_tests", "app_tests", "week_tests"]),
    dict(rule="With the project view in front a saved action is selected again in the project's action list",
         file="viewsync/UpdateLists.cpp",
         find="""    case kViewProject: form = "frmProject"; lists = {"lvAct"}; break;""",
         into="""    case kViewProject: form = "frmProject"; lists = {"lvPrj"}; break;""",
         tests=["viewsync_tests", "app_tests", "projects_views_tests", "projects_edit_tests"]),
    dict(rule="With the next-action view in front a saved action is selected again in its list",
         file="viewsync/UpdateLists.cpp",
         find="""    case kViewAction: form = "frmAction"; lists = {"lvList"}; break;""",
         into="""""",
         tests=["viewsync_tests", "app_tests", "projects_views_tests", "projects_edit_tests"]),
    dict(rule="With the contacts view in front a saved action is selected again in the contact's linked-action list",
         file="viewsync/UpdateLists.cpp",
         find="""    case kViewContact: form = "frmCont"; lists = {"lvContH"}; break;""",
         into="""    case kViewContact: form = "frmCont"; lists = {"lvList"}; break;""",
         tests=["viewsync_tests", "app_tests", "app_rules_tests", "contacts_tests"]),
    dict(rule="With the journal in front a saved action is selected again in the day's list",
         file="viewsync/UpdateLists.cpp",
         find="""    case kViewJournal: form = "frmJournal"; lists = {"lvAct"}; break;""",
         into="""    case kViewJournal: form = "frmJournal"; lists = {"lvYear"}; break;""",
         tests=["viewsync_tests", "app_tests", "app_rules_tests", "journal_views_tests"]),
    dict(rule="With the home view in front a saved action is selected in the first of the timed, next-action, waiting-for and project-actions lists that holds it",
         file="viewsync/UpdateLists.cpp",
         find="""    case kViewHome: form = "frmHome"; lists = {"lvTNA", "lvNA", "lvWF", "lvActByPrj"}; break;""",
         into="""    case kViewHome: form = "frmHome"; lists = {"lvActByPrj", "lvTNA", "lvNA", "lvWF"}; break;""",
         tests=["viewsync_tests", "app_tests"]),

    # ---- refreshing every view ----------------------------------------------
    dict(rule="After a change of actions the week view rebuilds its day lists before its project panel",
         file="viewsync/UpdateLists.cpp",
         find="""{"frmWeek", "SetAllWeekGrid"},  {"frmWeek", "SetLinkedPrjList"},""",
         into="""{"frmWeek", "SetLinkedPrjList"},  {"frmWeek", "SetAllWeekGrid"},""",
         tests=["viewsync_tests"]),
    dict(rule="A saved or ticked action shows at once in the contacts view's list of the shown contact's linked actions",
         file="views/contacts/frmCont.cpp",
         find="""    RegisterViewProc(kForm, "SetContHistory", [this] { SetContHistory(); });""",
         into="""""",
         tests=["contacts_tests", "app_rules_tests", "app_tests"]),
    dict(rule="A saved or ticked action shows at once in the journal's list of the day's items",
         file="views/journal/frmJournal.cpp",
         find="""    RegisterViewProc(form, QStringLiteral("SetActList"), [this] { SetActList(); });""",
         into="""""",
         tests=["journal_views_tests", "app_rules_tests", "app_tests"]),
    dict(rule="A saved or ticked action shows at once in the week view's project panel",
         file="views/week/frmWeek.cpp",
         find="""    proc("SetLinkedPrjList", [this] { SetLinkedPrjList(); });""",
         into="""""",
         tests=["week_tests", "app_tests"]),
    dict(rule="A saved or ticked action shows at once in the home view's project panel",
         file="views/home/HomeView.cpp",
         find="""        {"SetLinkedPrjList", [this] { SetLinkedPrjList(); }},""",
         into="""""",
         tests=["home_tests", "app_tests"]),
    dict(rule="A saved action shows at once in the home view's waiting-for list",
         file="views/home/HomeView.cpp",
         find="""        {"SetWaitingFor", [this] { SetWaitingFor(); }},""",
         into="""""",
         tests=["home_tests", "app_tests"]),
    dict(rule="A saved or ticked action shows at once in the project view's action detail",
         file="views/projects/ProjectView.cpp",
         find="""    RegisterViewProc(kForm, "SetActionDetail", [this] { SetActionDetail(); });""",
         into="""""",
         tests=["projects_views_tests", "app_tests"]),

    # ---- removing a row from every view -------------------------------------
    dict(rule="A deleted action leaves the home view's waiting-for list, whose caption keeps its form \" 대기중항목 -Waiting For ( n )\"",
         file="viewsync/UpdateLists.cpp",
         find="""    removeFrom("frmHome", "lvWF", key, " 대기중항목 -Waiting For ( ", " )", true);""",
         into="""    removeFrom("frmHome", "lvWF", key, " 대기중항목 -WaitingFor ( ", " )", true);""",
         tests=["app_tests", "viewsync_tests", "home_tests"]),
    dict(rule="A deleted action leaves the home view's project-actions list",
         file="viewsync/UpdateLists.cpp",
         find="""    removeFrom("frmHome", "lvActByPrj", key);""",
         into="""""",
         tests=["app_tests", "viewsync_tests", "home_tests"]),
    dict(rule="A deleted action leaves whichever week day list holds it",
         file="viewsync/UpdateLists.cpp",
         find="""    for (const QString& list : weekLists())
        if (removeFrom("frmWeek", list, key))
            break;""",
         into="""    removeFrom("frmWeek", "lvWeek(0)", key);""",
         tests=["app_tests", "viewsync_tests", "week_tests"]),
    dict(rule="A deleted action leaves the week view's project-actions list",
         file="viewsync/UpdateLists.cpp",
         find="""    removeFrom("frmWeek", "lvPrj", key);""",
         into="""""",
         tests=["app_tests", "viewsync_tests", "week_tests"]),
    dict(rule="A deleted action leaves the project view's action list",
         file="viewsync/UpdateLists.cpp",
         find="""    removeFrom("frmProject", "lvAct", key, "( ", " )", true);""",
         into="""""",
         tests=["app_tests", "viewsync_tests", "projects_views_tests"]),
    dict(rule="A deleted action leaves the project view's action count \"( n )\" with the rows left",
         file="viewsync/UpdateLists.cpp",
         find="""    removeFrom("frmProject", "lvAct", key, "( ", " )", true);""",
         into="""    removeFrom("frmProject", "lvAct", key, "( ", " )", false);""",
         tests=["app_tests", "viewsync_tests", "projects_views_tests"]),
    dict(rule="A deleted action leaves the next-action list, whose count \"( n )\" follows",
         file="viewsync/UpdateLists.cpp",
         find="""    removeFrom("frmAction", "lvList", key, "( ", " )", true);""",
         into="""    removeFrom("frmAction", "lvList", key);""",
         tests=["app_tests", "viewsync_tests", "projects_views_tests"]),
    dict(rule="A deleted calendar entry leaves the home view's timed list",
         file="viewsync/UpdateLists.cpp",
         find="""    removeFrom("frmHome", "lvTNA", key);
    for (const QString& list : weekLists())
        removeFrom("frmWeek", list, key);""",
         into="""    for (const QString& list : weekLists())
        removeFrom("frmWeek", list, key);""",
         tests=["app_tests", "viewsync_tests", "week_tests", "home_tests"]),
    dict(rule="After a removal the list's current row is selected: the row that moved into the removed row's place, or the new last row",
         file="platform/ui/ListRows.cpp",
         find="""    QTreeWidgetItem* next = wasCurrent || !current ? list->topLevelItem(std::min(index, count - 1)) : current;""",
         into="""    QTreeWidgetItem* next = wasCurrent || !current ? list->topLevelItem(std::max(index - 1, 0)) : current;""",
         tests=["viewsync_tests", "app_tests"]),

    # ---- marking an action done or open -------------------------------------
    dict(rule="An undated action completed is dated with today's local date, not the date in UTC",
         file="viewsync/UpdateLists.cpp",
         find="""                t.SetField("NaStartDueDate", Today().toString("yyyy-MM-dd"));""",
         into="""                t.SetField("NaStartDueDate", Now().toUTC().date().toString("yyyy-MM-dd"));""",
         tests=["viewsync_tests", "app_tests", "home_tests", "week_tests", "projects_views_tests"]),
    dict(rule="A dated action completed keeps its date",
         file="viewsync/UpdateLists.cpp",
         find="""            if (t.Long("NaDatedChk") == 0) {""",
         into="""            if (t.Long("NaCompleteChk") == 0) {""",
         tests=["viewsync_tests"]),
    dict(rule="Completing an undated action rebuilds every list, the ticked one too",
         file="viewsync/UpdateLists.cpp",
         find="""    if (dated) {
        RefreshAllViews();
        return;
    }""",
         into="""""",
         tests=["viewsync_tests", "app_tests"]),
    dict(rule="A tick with the project view in front rebuilds every other view's lists and the project view's action detail",
         file="viewsync/UpdateLists.cpp",
         find="""    case kViewProject: runSteps(refreshSteps(), {{"frmProject", "SetActionList"}}); break;""",
         into="""    case kViewProject: runSteps(refreshSteps(), {{"frmProject", "SetActionList"}, {"frmProject", "SetActionDetail"}}); break;""",
         tests=["viewsync_tests", "projects_views_tests"]),
]
