# Rules that slips could break while every test passed: each now has a check
# that fails on its slip (see scripts/break-check.py).

BREAKS = [
    dict(rule="A week-list tick drawn back after its box leaves the row remembering the tick the file holds, so ticking the row again asks the file again",
         file="views/week/frmWeek.cpp",
         find="""            row->setData(0, kCheckedRole, done);
""",
         into="""""",
         tests=["app_tests"], filter="LazyFill.ATickThatCannotBeStoredIsDrawnBackAfterItsBox"),
    dict(rule="\"보안항목 감추기\" in the preferences shows the choice stored for the start-up, not this run's state, so a save of another change keeps it",
         file="maintenance/PrefStore.cpp",
         find="""    f.PrivateHide = PrivateDefault == 3;""",
         into="""    f.PrivateHide = PrivateView == 3;""",
         tests=["maintenance_tests"], filter="PrefTest.*"),
    dict(rule="Storelift carries an older file's \"ask for the password\" as yes for any stored value but 0 (-1 as the preferences window writes it)",
         file="upgrade/Storelift.cpp",
         find="""                state.DBPassChk = rs.Long(QStringLiteral("DBPassChk")) != 0;""",
         into="""                state.DBPassChk = rs.Long(QStringLiteral("DBPassChk")) == 1;""",
         tests=["upgrade_tests"]),
    dict(rule="A private inbox item processed into a memo makes a private memo, read by the item's kind and number",
         file="views/collect/MemoPop.cpp",
         find="""                vchkPrivate->SetValue(CollectedItemPrivate(FromFRMID, FromItemNo));""",
         into="""                vchkPrivate->SetValue(CollectedItemPrivate(FromItemNo, FromFRMID));""",
         tests=["collect_tests"], filter="ListTest.*"),
    dict(rule="A private inbox item processed into a someday/maybe or review-later item makes a private item, read by the item's kind and number",
         file="views/collect/ItemPop.cpp",
         find="""                vchkPrivate->SetValue(CollectedItemPrivate(FromFRMID, FromItemNo));""",
         into="""                vchkPrivate->SetValue(CollectedItemPrivate(FromItemNo, FromFRMID));""",
         tests=["collect_tests"], filter="ListTest.*"),
]
