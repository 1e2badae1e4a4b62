# Rules of the keys, sign-in, damage and names work, each with one change
# that breaks it (see scripts/break-check.py).

BREAKS = [
    dict(rule="A letter pressed with Alt that no control takes types nothing into a text box",
         file="platform/ui/AltLetters.cpp",
         find="""        if (qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched))
            return false;""",
         into="""        if (watched)
            return false;""",
         tests=["platform_tests", "app_tests"], filter="AltLetters.*:KeysWhereTheFocusIs.*"),
    dict(rule="Tab leaves the calendar entry's memo box instead of typing a tab",
         file="views/week/WeekDialogs.cpp",
         find="""    txtMemo->setTabChangesFocus(true);""",
         into="""    txtMemo->setTabChangesFocus(false);""",
         tests=["app_tests"], filter="KeysWhereTheFocusIs.*"),
    dict(rule="A sign-in that matched an empty clear password replaces it with its digest",
         file="viewsync/Startup.cpp",
         find="""    if (signedIn && !IsPasswordDigest(DBPass)) {""",
         into="""    if (signedIn && !signedIn->isEmpty() && !IsPasswordDigest(DBPass)) {""",
         tests=["app_tests", "shell_tests"], filter="StartupTest.*:PrivateItemsTest.*"),
    dict(rule="Damage of the open data file that a view's fill finds is told once, with no box of its own",
         file="core/DamageCheck.cpp",
         find="""        TellDamageOnce();
        return true;
    });""",
         into="""        return false;
    });""",
         tests=["app_tests"], filter="LazyFill.*:*DamageToldOnce*"),
    dict(rule="A failed read of the week's contacts still empties every day list before it is filled",
         file="views/week/frmWeek.cpp",
         find="""            } catch (const DlError&) {
                fill->read.reset();
            }""",
         into="""            } catch (const DlError& e) {
                ReportErrorStop(e);
                return true;
            }""",
         tests=["week_tests"]),
    dict(rule="The home view's context box is named for assistive technology as the other views name theirs",
         file="views/home/HomeView.cpp",
         find="""    cmbAt->setAccessibleName(QStringLiteral("@실행환경"));""",
         into="""""",
         tests=["a11y_tests"]),
    dict(rule="Tab goes from the main window's tab strip to the view's first control, never to the area holding the views",
         file="shell/frmMain.cpp",
         find="""    scroller->setFocusPolicy(Qt::NoFocus);""",
         into="""""",
         tests=["a11y_tests"], filter="ViewNamesTest.*"),
    dict(rule="Tab takes the preferences' three look-ahead boxes top to bottom, as they stand",
         file="maintenance/frmPref.cpp",
         find="""    Combo2 = combo(today, "Combo2");
    Combo1 = combo(today, "Combo1");""",
         into="""    Combo1 = combo(today, "Combo1");
    Combo2 = combo(today, "Combo2");""",
         tests=["a11y_tests"], filter="NamesFixture.*"),
    dict(rule="The preferences window with its frame and title bar fits an 800x600 screen",
         file="maintenance/frmPref.cpp",
         find="""void TightenPage(QWidget* page, int top)
{
""",
         into="""void TightenPage(QWidget* page, int top)
{
    return;
""",
         tests=["app_tests"], filter="EveryWindow/WindowLayoutTest.*"),
]
