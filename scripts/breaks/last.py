BREAKS = [
    # Told once is for what the program reads on its own.
    dict(rule="A save or an open the user asked for that fails on the damage shows its own box every time",
         file="platform/DlError.cpp",
         find="claim && OwnReads::Active() && claim(e)",
         into="claim && claim(e)",
         tests=["app_tests"], filter="LazyFill.*:*DamageToldOnce*"),
    dict(rule="A hidden view's rebuild run at once is the program's own read: its damage is told once",
         file="viewsync/ViewRegistry.cpp",
         find="""void RunFillAtOnce(const FillPieces& pieces)
{
    const OwnReads reads;""",
         into="""void RunFillAtOnce(const FillPieces& pieces)
{""",
         tests=["app_tests"], filter="LazyFill.*:*DamageToldOnce*"),
    # The memo pad's splitter leaves the detail frame down to 1606 twips.
    dict(rule="A splitter drag to the right stops only when the detail frame would become 1605 twips or narrower",
         file="views/collect/MemoView.cpp",
         find="    if (WidthTw(lblTitle) + d < leastListWidth() || detail < kLeastPane)",
         into="    if (WidthTw(lblTitle) + d < leastListWidth() || detail < 5415)",
         tests=["app_tests", "collect_tests"], filter="*Memo*"),
    # A contact import names every line of a record it leaves out.
    dict(rule="A record the import leaves out is named by every line it took (3-4)",
         file="views/contacts/frmContIO.cpp",
         find="span.last > span.first ? QStringLiteral",
         into="false ? QStringLiteral",
         tests=["contacts_tests"]),
    # A restore from a file named otherwise shows when the file was written.
    dict(rule="A backup chosen under another name gives its moment from the file's last-modified time",
         file="maintenance/BackupStore.cpp",
         find="""    if (!IsBackupFileName(fileName) || !QDate::fromString(digits.left(8), QStringLiteral("yyyyMMdd")).isValid() ||
        !QTime::fromString(digits.mid(8), QStringLiteral("HHmmss")).isValid())""",
         into="""    if (false)""",
         tests=["maintenance_tests"]),
    # Numbering: an empty table's first number is 1 (and a test that fails
    # on it ends at once: no window or box it leaves open waits for a person).
    dict(rule="The first number of an empty table is 1",
         file="core/Numbering.cpp",
         find="""        if (v.isNull())
            return 1;""",
         into="""        if (v.isNull())
            return 0;""",
         tests=["projects_edit_tests"]),
    dict(rule="A window shown modal inside one of the program's own reads reports its failures to the user",
         file="platform/ui/Windows.cpp",
         find="""    const AskedByUser asked;
    const int result = dialog.exec();""",
         into="""    const int result = dialog.exec();""",
         tests=["platform_tests"], filter="ErrorReports.*"),
]
