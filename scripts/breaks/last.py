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
]
