# The rules of the daily home view and the week view, each with one change
# that breaks it (see scripts/break-check.py).

BREAKS = [
    dict(rule="A calendar entry in the home view's timed list opens the calendar-entry window with its number, an action the next-action window",
         file="views/home/HomeView.cpp",
         find="""            IngInfoNo = n;
            OpenCalInfoWindow(1, IngInfoNo);
            return;
        }
        IngTActionNo = n;
        PopMode = 1;
        OpenActionWindow(1, IngTActionNo);""",
         into="""            IngInfoNo = n;
            OpenActionWindow(1, IngInfoNo);
            return;
        }
        IngTActionNo = n;
        PopMode = 1;
        OpenCalInfoWindow(1, IngTActionNo);""",
         tests=["home_tests", "app_tests"]),
    dict(rule="The home view's right-hand column follows the window: the project-actions list is as wide as the project label and its Go button",
         file="views/home/HomeLayout.cpp",
         find="place(lvActByPrj, L(vlblPrj), T(vlblPrj) + H(vlblPrj) + 15, W(vlblPrj) + 375,",
         into="place(lvActByPrj, L(vlblPrj), T(vlblPrj) + H(vlblPrj) + 15, W(vlblPrj) + 175,",
         tests=["home_tests", "app_tests"]),
    dict(rule="The week's day lists stand in their places: Sunday to Tuesday and the undated list on the left, Wednesday to Saturday on the right",
         file="views/week/frmWeek.cpp",
         find="""    PlaceTw(lvWeek[1], 120, 600 + step, cw, lh);
    PlaceTw(lvWeek[2], 120, 600 + 2 * step, cw, lh);""",
         into="""    PlaceTw(lvWeek[2], 120, 600 + step, cw, lh);
    PlaceTw(lvWeek[1], 120, 600 + 2 * step, cw, lh);""",
         tests=["week_tests", "app_tests"]),
    dict(rule="Private actions, and actions of private projects, get no row in the home view's next-action list while private items are hidden",
         file="views/home/HomeView.cpp",
         find="if (!ActionLeftOut(a, fill->privateView))",
         into="if (!ActionLeftOut(a, 1))",
         tests=["home_tests", "app_tests"]),
    dict(rule="The home view's next-action list lets go of the day before's rows before it reads, so a read error leaves none of them",
         file="views/home/HomeView.cpp",
         # The holder of the new rows made only after the read; the error path
         # then finds no holder and leaves the list as it was.
         find="""                fill->rows = std::make_unique<DayRows>(v.lvNA, true);
                fill->day = v.ChosenDay();
                fill->today = Today();
                fill->privateView = PrivateView;
                v.colorTitles(v.lblNA, {v.lblNATitle, v.lblNATitle2, v.lblNATitle3}, fill->day == fill->today);
                fill->sections = NextActions(fill->day, fill->today, Pref.HomeDayAct, Pref.NoDatedAct,
                                             ContextFromText(v.cmbAt->currentText()));
                return false;
            }
            int made = 0;
            while (fill->section < fill->sections.size() && made < kRowsAPiece) {
                const ActionSection& section = fill->sections[fill->section];
                if (fill->next == section.rows.size()) {
                    ++fill->section;
                    fill->next = 0;
                    continue;
                }
                const ActionRec& a = section.rows[fill->next++];
                ++made;
                if (!ActionLeftOut(a, fill->privateView))
                    AddActionRow(*fill->rows, a, false,
                                 a.NaPlace == kLkCall ? QStringLiteral("icoTel") : QStringLiteral("icoAction2"),
                                 section.undated);
            }
            if (made > 0)
                return false;
        } catch (const DlError& e) {
            // As a fill at once would: the list is emptied, and the rows made
            // before the error stay.
            {
                const QSignalBlocker block(v.lvNA);
                fill->rows->ReplaceRows();""",
         into="""                fill->day = v.ChosenDay();
                fill->today = Today();
                fill->privateView = PrivateView;
                v.colorTitles(v.lblNA, {v.lblNATitle, v.lblNATitle2, v.lblNATitle3}, fill->day == fill->today);
                fill->sections = NextActions(fill->day, fill->today, Pref.HomeDayAct, Pref.NoDatedAct,
                                             ContextFromText(v.cmbAt->currentText()));
                fill->rows = std::make_unique<DayRows>(v.lvNA, true);
                return false;
            }
            int made = 0;
            while (fill->section < fill->sections.size() && made < kRowsAPiece) {
                const ActionSection& section = fill->sections[fill->section];
                if (fill->next == section.rows.size()) {
                    ++fill->section;
                    fill->next = 0;
                    continue;
                }
                const ActionRec& a = section.rows[fill->next++];
                ++made;
                if (!ActionLeftOut(a, fill->privateView))
                    AddActionRow(*fill->rows, a, false,
                                 a.NaPlace == kLkCall ? QStringLiteral("icoTel") : QStringLiteral("icoAction2"),
                                 section.undated);
            }
            if (made > 0)
                return false;
        } catch (const DlError& e) {
            // As a fill at once would: the list is emptied, and the rows made
            // before the error stay.
            {
                const QSignalBlocker block(v.lvNA);
                if (fill->rows)
                    fill->rows->ReplaceRows();""",
         tests=["home_tests", "app_tests"]),
]

BREAKS += [
    # ---- the home view ----------------------------------------------------
    dict(rule="The home view starts its context filter on the choice stored at the last exit",
         file="views/home/HomeView.cpp",
         find="cmbAt->setCurrentIndex(cmbAt->findText(name));",
         into="cmbAt->setCurrentIndex(0);",
         tests=["home_tests", "app_tests"]),
    dict(rule="The home view's previous-month button in January goes to December of the year before",
         file="views/home/HomeView.cpp",
         find="""            SetText(vtxtYear, QString::number(year - 1));
            setMonthByCode(12);""",
         into="""            setMonthByCode(12);""",
         tests=["home_tests", "app_tests"]),
    dict(rule="The home view's timed list on today lists only the open timed actions of the days before",
         file="views/home/HomeStore.cpp",
         find='return {section(QStringLiteral("NaStartDueDate < ?1 AND NaCompleteChk = 0"), {d}),',
         into='return {section(QStringLiteral("NaStartDueDate < ?1"), {d}),',
         tests=["home_tests", "app_tests"]),
    dict(rule="The home view's waiting-for list on today looks ahead by its own number of days",
         file="views/home/HomeView.cpp",
         find="WaitingFor(day, today, Pref.HomeDayWF)",
         into="WaitingFor(day, today, Pref.HomeDayAct)",
         tests=["home_tests", "app_tests"]),
    dict(rule="The home view's someday/maybe button counts the someday/maybe items",
         file="views/home/HomeView.cpp",
         find="CountSomeday()",
         into="CountInbox()",
         tests=["home_tests", "app_tests"]),
    dict(rule="Selecting an action in a home day list shows the action's project in the project panel",
         file="views/home/HomeView.cpp",
         find="            SetPrjLabelTag(QString::number(*prj));",
         into="            SetPrjLabelTag(QString::number(n));",
         tests=["home_tests", "app_tests"]),
    dict(rule="A project moved up or down in the home project list stays the selected row at its new place",
         file="views/home/HomeView.cpp",
         find="""    SetCurrentRowQuietly(lvPrj, row);
    lvPrj->scrollToItem(row);""",
         into="""    SetCurrentRowQuietly(lvPrj, lvPrj->topLevelItem(i));
    lvPrj->scrollToItem(row);""",
         tests=["home_tests", "app_tests"]),
    dict(rule="An action in the home next-action list changes places only with a neighbour of the same date",
         file="views/home/HomeView.cpp",
         find="if (row->text(kDateAll) != other->text(kDateAll)) {",
         into="if (row->text(kDateAll).isEmpty() != other->text(kDateAll).isEmpty()) {",
         tests=["home_tests", "app_tests"]),
    dict(rule="A special day or anniversary in the home timed list refuses the tick and completes no action",
         file="views/home/HomeView.cpp",
         find='if (list == lvTNA && (kind == QLatin1String("CI") || kind == QLatin1String("NC"))) {',
         into='if (list == lvTNA && kind == QLatin1String("CI")) {',
         tests=["home_tests", "app_tests"]),
    dict(rule="The home next-action list's menu offers to move all past open actions to today only when its first row is dated before today",
         file="views/home/HomeMenus.cpp",
         find="const bool past = waitingFor ? firstDate < dayText(today) : !firstDate.isEmpty() && firstDate < dayText(today);",
         into="const bool past = firstDate < dayText(today);",
         tests=["home_tests", "app_tests"]),
    # ---- the week view ----------------------------------------------------
    dict(rule="The week view shows the Sunday-to-Saturday week of the chosen day",
         file="views/week/frmWeek.cpp",
         find="const int w = d.dayOfWeek() % 7;",
         into="const int w = d.dayOfWeek() - 1;",
         tests=["week_tests", "app_tests"]),
    dict(rule="A week day with a public holiday gets the Sunday background, a Saturday one included",
         file="views/week/frmWeek.cpp",
         find="""        if (index == 6)
            back = ColorFromWin(16771558);
        if (fill.holiday) {
            vlblDate[index]->setProperty("Tag", QStringLiteral("H"));
            back = ColorFromWin(15263231);
        }""",
         into="""        if (fill.holiday) {
            vlblDate[index]->setProperty("Tag", QStringLiteral("H"));
            back = ColorFromWin(15263231);
        }
        if (index == 6)
            back = ColorFromWin(16771558);""",
         tests=["week_tests", "app_tests"]),
    dict(rule="Deleting a calendar entry in the week view deletes that entry and no action of the same number",
         file="views/week/frmWeek.cpp",
         find="""            DeleteCalInfoRecord(n);
            RemoveCalInfoFromViews(n);""",
         into="""            DeleteActionRecord(n);
            RemoveCalInfoFromViews(n);""",
         tests=["week_tests", "app_tests"]),
    dict(rule="The week view's project panel leaves out the open actions of a project on hold",
         file="views/week/WeekStore.cpp",
         find="""            continue;
        if (rs.Long("NaCompleteChk") == 0 && status == QStringLiteral("보류중"))""",
         into="""            continue;
        if (rs.Long("NaCompleteChk") == 1 && status == QStringLiteral("보류중"))""",
         tests=["week_tests", "app_tests"]),
    dict(rule="A new calendar entry opened while the week view is in front takes the category of the week's filter",
         file="views/week/WeekDialogs.cpp",
         find="""        if (!filter.isEmpty() && filter != QStringLiteral("모두"))
            cat = filter;""",
         into="""        if (!filter.isEmpty() && filter != QStringLiteral("모두"))
            cat = kNoCat;""",
         tests=["week_tests", "app_tests"]),
    dict(rule="The special-day list marks a public holiday with a star after its title",
         file="views/week/WeekDialogs.cpp",
         find='row->setText(0, r.SdayTitle + (r.SdayHType == 1 ? QStringLiteral("*") : QString()));',
         into='row->setText(0, r.SdayTitle + (r.SdayMType == 1 ? QStringLiteral("*") : QString()));',
         tests=["week_tests", "app_tests"]),
    dict(rule="The special-day window stores the lunar tick and the holiday choice each in its own field",
         file="views/week/WeekDialogs.cpp",
         find="""    rec.SdayMType = vchkMoon->Value() ? 1 : 0;
    rec.SdayHType = optN->isChecked() ? 0 : 1;""",
         into="""    rec.SdayMType = optN->isChecked() ? 0 : 1;
    rec.SdayHType = vchkMoon->Value() ? 1 : 0;""",
         tests=["week_tests", "app_tests"]),
]
