# Rules whose tests once let a slip pass: numbers of different meaning that
# coincided in a fixture, and checks whose failure crashed the test program
# instead of failing one test (see scripts/break-check.py).

BREAKS = [
    # A failed check stops its test: the project list's wrong order once left
    # the first project's actions missing and the next read of a row crashed
    # the whole program.
    dict(rule="The project list sorted by status shows 진행중 before 대기중, then by the user's order",
         file="views/projects/ProjectStore.cpp",
         find="""ORDER BY p.PrjStatus DESC, p.PrjOrder, p.PrjStartDate""",
         into="""ORDER BY p.PrjStatus, p.PrjOrder, p.PrjStartDate""",
         tests=["projects_views_tests"], filter="ProjectViewTest.*"),
    # Today's dated actions missing from the home view's list once crashed
    # the program at the first read of its row.
    dict(rule="The home view's next-action list for today holds the actions dated today",
         file="views/home/HomeStore.cpp",
         find="""out.push_back(section(QStringLiteral("NaDatedChk = 1 AND NaStartDueDate >= ?1 AND NaStartDueDate <= ?2"),""",
         into="""out.push_back(section(QStringLiteral("NaDatedChk = 1 AND NaStartDueDate > ?1 AND NaStartDueDate <= ?2"),""",
         tests=["home_tests"], filter="HomeViewTest.*"),
    # Numbers that coincided: the action and the project the journal and the
    # search window open were both number 1, the number of the edit mode.
    dict(rule="An action double-clicked in the journal's day list or found by the search window opens in its window for editing, as that action",
         file="views/journal/OpenProjectsEdit.cpp",
         find="""    args.PopMode = 1;
    args.IngActionID = naNo;""",
         into="""    args.PopMode = naNo;
    args.IngActionID = 1;""",
         tests=["app_rules_tests"], filter="Rules.ActionDoubleClickedInTheJournalsDayListOpensIt:Rules.SearchHitsOpenTheWindowOfTheirKind"),
    dict(rule="A project found by the search window opens in its window for editing, as that project",
         file="views/journal/OpenProjectsEdit.cpp",
         find="""    args.PopMode = 1;
    args.IngPrjID = prjNo;""",
         into="""    args.PopMode = prjNo;
    args.IngPrjID = 1;""",
         tests=["app_rules_tests"], filter="Rules.SearchHitsOpenTheWindowOfTheirKind"),
    # A contact's linked actions chosen by the action's number in place of its
    # contact link once left the list short, and the read of its rows past the
    # end crashed the program.
    dict(rule="A contact's linked actions are the actions linked to that contact",
         file="views/contacts/ContactStore.cpp",
         find='"WHERE a.NaContLinkNo = ?1 ORDER BY a.NaStartDueDate DESC"',
         into='"WHERE a.NaNo = ?1 ORDER BY a.NaStartDueDate DESC"',
         tests=["contacts_tests"], filter="ContactStoreTest.*"),
]
