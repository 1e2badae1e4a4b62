BREAKS = [
    # Collection lists: list, filter, detail pane.
    dict(rule="a rebuilt collection list selects again the row of the item shown last",
         file="views/collect/CollectListView.cpp",
         find="    FinishList(lvList, IngNo);",
         into="    FinishList(lvList, 0);",
         tests=["collect_tests"]),
    # Collection lists: commands and deletion.
    dict(rule="deleting a collected item from its list brings the home view's counter up to date",
         file="views/collect/CollectListView.cpp",
         find="    RemoveRowByKey(lvList, QStringLiteral(\"ID%1\").arg(IngNo));\n"
              "    CallViewProc(QStringLiteral(\"frmHome\"), QLatin1String(InfoOf(kind_).homeProc));\n",
         into="    RemoveRowByKey(lvList, QStringLiteral(\"ID%1\").arg(IngNo));\n",
         tests=["collect_tests"]),
    # Processing a collected item.
    dict(rule="processing an item as deferred heads the next action with [연기], as delegated with [위임]",
         file="views/collect/CollectListView.cpp",
         find="    if (index == 6)\n        item.TitleHead = QStringLiteral(\"[연기] \");\n    else if (index == 7)",
         into="    if (index == 7)\n        item.TitleHead = QStringLiteral(\"[연기] \");\n    else if (index == 6)",
         tests=["collect_tests"]),
    # Item dialogs.
    dict(rule="a new collected item takes the list's filter category only while that list is in front",
         file="views/collect/ItemPop.cpp",
         find="    if (CurView == popInfo(kind_).view && own && own->cmbCat->currentText() != kAll)",
         into="    if (own && own->cmbCat->currentText() != kAll)",
         tests=["collect_tests"]),
    # Memo editing window.
    dict(rule="a memo's content is stored exactly as typed, its blanks included",
         file="views/collect/MemoPop.cpp",
         find="        d.NtMemo = txtMemo->toPlainText();",
         into="        d.NtMemo = TrimSpaces(txtMemo->toPlainText());",
         tests=["collect_tests"]),
    # Memo pad view.
    dict(rule="the memo pad lists its memos in the sort order chosen (title, or input date)",
         file="views/collect/MemoView.cpp",
         find="v.cmbSort->currentText() == kSortDate ? MemoSort::Date : MemoSort::Title",
         into="v.cmbSort->currentText() == kSortDate ? MemoSort::Title : MemoSort::Date",
         tests=["collect_tests"]),
    # Memo pad layout and splitter.
    dict(rule="after a splitter drag the memo box and the title rule follow the detail pane at once",
         file="views/collect/MemoView.cpp",
         find="    detailWidth_ = detail;\n    Form_Resize();\n",
         into="    detailWidth_ = detail;\n"
              "    PlaceTw(lblTitle, LeftTw(lblTitle), TopTw(lblTitle), WidthTw(lblTitle) + d, HeightTw(lblTitle));\n"
              "    PlaceTw(lvList, LeftTw(lvList), TopTw(lvList), WidthTw(lvList) + d, HeightTw(lvList));\n"
              "    PlaceTw(fDetail, LeftTw(fDetail) + d, TopTw(fDetail), detail, HeightTw(fDetail));\n"
              "    PlaceTw(lblMove, LeftTw(lblMove) + d, TopTw(lblMove), WidthTw(lblMove), HeightTw(lblMove));\n"
              "    PlaceTw(shpBorder, LeftTw(lvList) - 15, TopTw(lvList) - 15, WidthTw(lvList) + 30, HeightTw(lvList) + 30);\n"
              "    lvList->setColumnWidth(0, TwipsToPixels(WidthTw(lvList) - kOtherColumns));\n",
         tests=["collect_tests"]),
    # Contact record: display-name choices.
    dict(rule="leaving the name or company box proposes a display name only when none is there yet",
         file="views/contacts/frmContPop.cpp",
         find="        if (look.isEmpty())\n            look = TrimBlanks(a);",
         into="        look = TrimBlanks(a);",
         tests=["contacts_tests"]),
    # Contacts view.
    dict(rule="the contacts view sorted by company lists company first, then name",
         file="views/contacts/ContactStore.cpp",
         find="ORDER BY c.ContCompany, c.ContName, c.ContNo",
         into="ORDER BY c.ContName, c.ContCompany, c.ContNo",
         tests=["contacts_tests"]),
    # Contact detail and linked actions.
    dict(rule="the linked-action caption counts every linked action, also those left out of the list",
         file="views/contacts/frmCont.cpp",
         find="lblContH->setText(QStringLiteral(\" 연락처 관련기록 ( %1 )\").arg(linked.count));",
         into="lblContH->setText(QStringLiteral(\" 연락처 관련기록 ( %1 )\").arg(linked.rows.size()));",
         tests=["contacts_tests"]),
    # Contact editing window.
    dict(rule="a new contact starts in the contacts view's filter category only while that view is in front",
         file="views/contacts/frmContPop.cpp",
         find="    if (CurView == kViewContact) {\n        if (frmCont* view = frmCont::Instance()) {",
         into="    {\n        if (frmCont* view = frmCont::Instance()) {",
         tests=["contacts_tests"]),
    # Contact-or-project picker.
    dict(rule="the picker hands back the number of the row the user chose",
         file="views/contacts/frmFindPrjCont.cpp",
         find="    c.number = KeyNumber(RowKey(lvList->currentItem()));",
         into="    c.number = KeyNumber(RowKey(lvList->topLevelItem(0)));",
         tests=["contacts_tests"]),
    # Contact exchange file and export.
    dict(rule="the export window lists and writes only the contacts of the category chosen",
         file="views/contacts/frmContIO.cpp",
         find="LoadExportList(cmbCat->currentText(), PrivateView == 3)",
         into="LoadExportList(kAll, PrivateView == 3)",
         tests=["contacts_tests"]),
    # Contact import.
    dict(rule="an import with the replace option deletes the existing contacts first",
         file="views/contacts/frmContIO.cpp",
         find="    const bool replace = Option1[0]->isChecked();\n    std::vector<QStringList> rows;",
         into="    const bool replace = false;\n    std::vector<QStringList> rows;",
         tests=["contacts_tests"]),
]
