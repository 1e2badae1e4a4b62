#!/usr/bin/python3
"""Drives a running Dayloom from outside, as a user and as assistive technology meet it: real key
and mouse events through xdotool, what the window shows read through the accessibility bus.

    outside.py keys          F10, the menu keys and the week keys from wherever the focus lands
    outside.py names         every control a user reads or operates carries a name
    outside.py wait-damage PID
                             the damage message comes within a minute of the start
    outside.py gone PID      the program ends once its main window is closed
    outside.py refused PID PASSWORD
                             signs in to a file of version 2.0 and answers the upgrade message

Each check prints one line per case ("ok" or "FAIL") and exits non-zero when any case failed.
Run it through scripts/outside-check.sh, which starts the X server, the window manager, the
accessibility bus and the program.
"""
import os
import subprocess
import sys
import time

import pyatspi

MAIN = "Dayloom V1.10"
VIEW_KEYS = ["F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"]
TABS = ["일간", "주간", "다음행동", "프로젝트", "연락처", "메모장", "일일기록", "수집함", "언젠가/어쩌면", "추후확인"]
MENUS = {"alt+f": "파일(F)", "alt+e": "편집(E)", "alt+v": "보기(V)", "alt+t": "도구(T)", "alt+h": "도움말(H)"}
INTERACTIVE = {"push button", "toggle button", "check box", "radio button", "text", "password text", "combo box",
               "spin button", "tree", "tree table", "table", "list", "page tab", "slider", "date editor",
               "calendar", "entry", "editbar"}

failures = 0


def report(ok, what):
    global failures
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    if not ok:
        failures += 1


def xdo(*args):
    subprocess.run(["xdotool", *args], check=False)


def state(acc, s):
    try:
        return acc.getState().contains(s)
    except Exception:
        return False


def walk(acc, depth=0, showing_only=True):
    try:
        if showing_only and depth > 0 and not state(acc, pyatspi.STATE_SHOWING):
            return
        yield acc
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                yield from walk(child, depth + 1, showing_only)
    except Exception:
        return


def windows():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None:
                yield w


def window(title, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        for w in windows():
            if w.name == title and state(w, pyatspi.STATE_SHOWING):
                return w
        time.sleep(0.1)
    return None


def find(root, role=None, name=None, showing_only=True):
    for a in walk(root, showing_only=showing_only):
        if (role is None or a.getRoleName() == role) and (name is None or a.name == name):
            return a
    return None


def find_text(root, content):
    """The first editable text shown under root whose text is content."""
    for a in walk(root):
        if a.getRoleName() in ("text", "spin button"):
            try:
                t = a.queryText()
                if t.getText(0, -1) == content:
                    return a
            except Exception:
                pass
    return None


def centre(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2


def click(acc):
    x, y = centre(acc)
    xdo("mousemove", str(x), str(y))
    xdo("click", "1")


def current_tab(main):
    tabs = find(main, "page tab list")
    return tabs.name if tabs is not None else None


def wait_for(pred, timeout=3.0):
    end = time.time() + timeout
    while time.time() < end:
        if pred():
            return True
        time.sleep(0.05)
    return pred()


def show_view(main, key):
    xdo("key", key)
    want = TABS[VIEW_KEYS.index(key)]
    return wait_for(lambda: current_tab(main) == want)


def focus_main():
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + MAIN + "$"],
                         capture_output=True, text=True).stdout.split()
    if ids:
        xdo("windowactivate", "--sync", ids[0])
    time.sleep(0.2)


def close_menus():
    xdo("key", "Escape")
    time.sleep(0.15)


def check_keys():
    main = window(MAIN)
    if main is None:
        report(False, "the main window is shown")
        return
    focus_main()

    # F10 from wherever the focus lands after a view key, a click on the view's tab, or a click on
    # one of the view's own controls.
    for key in ["F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9"]:
        show_view(main, key)
        xdo("key", "F10")
        report(wait_for(lambda: current_tab(main) == "추후확인"), f"F10 after {key} shows 추후확인")
    for tab in TABS[:-1]:
        show_view(main, "F1" if tab != "일간" else "F3")
        page = find(find(main, "page tab list"), "page tab", tab)
        click(page)
        wait_for(lambda: current_tab(main) == tab)
        xdo("key", "F10")
        report(wait_for(lambda: current_tab(main) == "추후확인"),
               f"F10 after a click on the tab {tab} shows 추후확인")
    year = time.strftime("%Y")
    for key, control in [("F1", "오늘"), ("F2", "오늘"), ("F1", year), ("F2", year)]:
        show_view(main, key)
        target = find(main, "push button", control) if control == "오늘" else find_text(main, control)
        if target is None:
            report(False, f"{key}: {control} is shown")
            continue
        click(target)
        time.sleep(0.2)
        xdo("key", "F10")
        report(wait_for(lambda: current_tab(main) == "추후확인"),
               f"F10 after {key} and a click on {'the year box' if control == year else control} shows 추후확인")

    # The menu keys open their menu in every view.
    bar = find(main, "menu bar")
    for key in VIEW_KEYS:
        show_view(main, key)
        for combo, title in MENUS.items():
            if key == "F4" and combo == "alt+v":
                # The project view's own 수정(&V) button takes Alt+V there.
                continue
            xdo("key", combo)
            item = find(bar, "menu item", title)
            opened = wait_for(lambda: item is not None and item.childCount > 0
                              and state(item.getChildAtIndex(0), pyatspi.STATE_SHOWING), 1.5)
            report(opened, f"{combo} opens {title} in {TABS[VIEW_KEYS.index(key)]}")
            close_menus()
            close_menus()

    # The week keys move the week as soon as the week view is in front.
    def first_day_caption():
        for a in walk(main):
            if a.getRoleName() == "label" and len(a.name) >= 5 and a.name[2] == "/" and a.name[:2].isdigit():
                return a.name
        return None

    for how in ["F2", "오늘"]:
        show_view(main, "F1")
        show_view(main, "F2")
        if how == "오늘":
            click(find(main, "push button", "오늘"))
            time.sleep(0.3)
        before = first_day_caption()
        xdo("key", "alt+Right")
        moved = wait_for(lambda: first_day_caption() not in (None, before))
        report(moved, f"week view: Alt+Right after {how} moves the week ({before} → {first_day_caption()})")
        if moved:
            xdo("key", "alt+Left")
            report(wait_for(lambda: first_day_caption() == before), f"week view: Alt+Left after {how} moves it back")


def unnamed(root):
    out = []
    for a in walk(root):
        role = a.getRoleName()
        if role in INTERACTIVE and not (a.name or "").strip():
            try:
                e = a.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                where = f"({e.x},{e.y} {e.width}x{e.height})"
            except Exception:
                where = ""
            out.append(f"{role} {where}")
    return out


def check_names():
    main = window(MAIN)
    if main is None:
        report(False, "the main window is shown")
        return
    focus_main()
    for key in VIEW_KEYS:
        show_view(main, key)
        time.sleep(0.3)
        missing = unnamed(main)
        report(not missing, f"{TABS[VIEW_KEYS.index(key)]}: every control is named"
               + ("" if not missing else f" — {len(missing)} unnamed: " + "; ".join(missing[:8])))
    # The calendar as a table of the month's days whose selected date can be read and set.
    show_view(main, "F1")
    time.sleep(0.3)
    month = time.strftime("%Y-%m")
    table = find(main, "table", month)
    if table is None:
        report(False, f"일간: the calendar shows as a table named {month}")
    else:
        cells = [table.getChildAtIndex(i) for i in range(table.childCount)]
        days = [c.name for c in cells if c is not None and c.name.isdigit()]
        report(len(days) >= 28, f"일간: the calendar table holds the month's days as cells ({len(days)} named by their day)")
        try:
            value = table.queryValue()
            day = 24 if time.localtime().tm_mday != 24 else 23
            value.currentValue = day
            want = f"{time.localtime().tm_mon}월 {day}일"
            moved = wait_for(lambda: any(a.getRoleName() == "label" and want in a.name for a in walk(main)))
            report(moved, f"일간: setting the calendar's value to {day} through assistive technology picks that day "
                   f"(the banner reads {want})")
        except NotImplementedError:
            report(False, "일간: the calendar offers a value to assistive technology")
        today = find(main, "push button", "오늘")
        if today is not None:
            click(today)
            time.sleep(0.3)

    # The windows a user opens most: settings, search.
    for keys, title in [("ctrl+o", "환경설정"), ("ctrl+f", "통합 검색")]:
        show_view(main, "F1")
        xdo("key", keys)
        w = None
        end = time.time() + 5
        while w is None and time.time() < end:
            for cand in windows():
                if title in (cand.name or "") and state(cand, pyatspi.STATE_SHOWING):
                    w = cand
            time.sleep(0.1)
        if w is None:
            report(False, f"{keys} opens {title}")
            continue
        time.sleep(0.3)
        missing = unnamed(w)
        report(not missing, f"{title}: every control is named"
               + ("" if not missing else f" — {len(missing)} unnamed: " + "; ".join(missing[:8])))
        if title == "환경설정":
            # Each box by its own label: no two boxes of a page share a name, no combo box is named by its value.
            inputs = set()
            for page in [a for a in walk(w) if a.getRoleName() == "page tab"]:
                click(page)
                time.sleep(0.3)
                # An editable combo box's own editor carries the box's name: one control.
                names = [a.name for a in walk(w)
                         if a.getRoleName() in ("text", "password text", "combo box", "spin button")
                         and not (a.parent is not None and a.parent.getRoleName() == "combo box")]
                shared = sorted({n for n in names if names.count(n) > 1})
                by_value = sorted(n for n in names if n.strip().isdigit())
                report(not shared and not by_value, f"환경설정 ▸ {page.name}: each box has a name of its own "
                       + ("" if not (shared or by_value) else f"— shared {shared}, named by value {by_value}"))
                inputs.update(names)
            wanted = ["현재 비밀번호", "새 비밀번호", "비밀번호 확인"]
            report(all(n in inputs for n in wanted), f"환경설정: the password boxes read {', '.join(wanted)}")
        xdo("key", "Escape")
        time.sleep(0.5)
        for cand in windows():
            if title in (cand.name or "") and state(cand, pyatspi.STATE_SHOWING):
                click(find(cand, "push button", "취소") or find(cand, "push button", "닫기") or cand)
        time.sleep(0.3)


def check_damage(pid, timeout):
    # Timed from the program's own start.
    with open(f"/proc/{pid}/stat") as f:
        started_ticks = int(f.read().rsplit(")", 1)[1].split()[19])
    with open("/proc/uptime") as f:
        uptime = float(f.read().split()[0])
    start = time.time() - (uptime - started_ticks / os.sysconf("SC_CLK_TCK"))
    while time.time() - start < timeout:
        for w in windows():
            if not state(w, pyatspi.STATE_SHOWING) or w.name == MAIN:
                continue
            texts = [a.name for a in walk(w) if a.name] + [w.name or ""]
            joined = " ".join(texts)
            if "손상" in joined:
                report(True, f"the damage message is shown {time.time() - start:.1f} s after the program started: "
                       + " / ".join(t.replace("\n", " ") for t in texts if "손상" in t)[:200])
                return
        time.sleep(0.5)
    report(False, f"no message naming the damage (손상) within {timeout} s of the program's start")


def check_gone(pid, timeout):
    main = window(MAIN)
    if main is None:
        report(False, "the main window is shown")
        return
    focus_main()
    xdo("key", "alt+h")
    time.sleep(0.4)
    help_menu = find(find(main, "menu bar"), "menu item", "도움말(H)")
    item = find(help_menu, "menu item", "업데이트확인...")
    if item is None:
        report(False, "Help ▸ 업데이트확인 is shown")
        return
    click(item)
    time.sleep(1.0)
    # Closed as a user closes it: the window manager's close (Alt+F4), then 예 to the exit question.
    focus_main()
    xdo("key", "alt+F4")
    question = window("프로그램 종료", 5.0)
    if question is None:
        report(False, "Alt+F4 asks 프로그램을 종료하시겠습니까?")
        return
    yes = next((a for a in walk(question) if a.getRoleName() == "push button" and a.name.startswith("예")), None)
    if yes is None:
        report(False, "the exit question offers 예")
        return
    click(yes)
    end = time.time() + timeout
    while time.time() < end and os.path.exists(f"/proc/{pid}"):
        time.sleep(0.2)
    alive = os.path.exists(f"/proc/{pid}")
    boxes = [w.name for w in windows() if state(w, pyatspi.STATE_SHOWING)] if alive else []
    report(not alive, f"closing the main window during the update check ends the program within {timeout} s"
           + ("" if not alive else f" — still running, windows shown: {boxes}"))


def check_refused(pid, password):
    login = window("Dayloom 암호입력", 20.0)
    if login is None:
        report(False, "the sign-in window is shown")
        return
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Dayloom 암호입력$"],
                         capture_output=True, text=True).stdout.split()
    if ids:
        xdo("windowactivate", "--sync", ids[0])
    time.sleep(0.3)
    xdo("type", "--delay", "50", password)
    xdo("key", "Return")
    end = time.time() + 10
    said = None
    while said is None and time.time() < end:
        for w in windows():
            if state(w, pyatspi.STATE_SHOWING):
                texts = [a.name for a in walk(w) if a.name]
                said = next((t for t in texts if "업그레이드가 필요합니다" in t), None)
                if said:
                    ok = next((a for a in walk(w) if a.getRoleName() == "push button"), None)
                    if ok is not None:
                        click(ok)
                    break
        time.sleep(0.2)
    report(said is not None, f"the sign-in to a 2.0 file is answered: {said}")
    end = time.time() + 10
    while time.time() < end and os.path.exists(f"/proc/{pid}"):
        time.sleep(0.2)
    report(not os.path.exists(f"/proc/{pid}"), "the program ends after the upgrade message")


def main():
    what = sys.argv[1] if len(sys.argv) > 1 else ""
    if what == "keys":
        check_keys()
    elif what == "names":
        check_names()
    elif what == "wait-damage":
        check_damage(int(sys.argv[2]), 60.0)
    elif what == "refused":
        check_refused(int(sys.argv[2]), sys.argv[3])
    elif what == "gone":
        check_gone(int(sys.argv[2]), 10.0)
    else:
        print(__doc__)
        return 2
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
