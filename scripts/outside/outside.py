#!/usr/bin/python3
"""Drives a running Dayloom from outside, as a user and as assistive technology meet it: real key
and mouse events through xdotool, what the window shows read through the accessibility bus.

    outside.py keys          F10, the menu keys and the week keys from wherever the focus lands
    outside.py keys2 BACKUP  Alt letters type nothing into a text box, Tab leaves the calendar entry's memo,
                             the contact search's caption shows whole, and compaction and the restore of
                             BACKUP end with the tab strip marking the home view in front
    outside.py names         every control a user reads or operates carries a name of its own, Tab lands on
                             named controls only (from the tab strip to each view's first control), and
                             환경설정 fits an 800x600 screen with its frame
    outside.py storelift     Storelift's window reads as a named dialog
    outside.py wait-damage PID
                             the damage message comes within a minute of the start
    outside.py damage-once PID
                             a damaged index page: one damage message and no other box, also
                             after every view has been shown
    outside.py gone PID      the program ends once its main window is closed
    outside.py refused PID PASSWORD
                             signs in to a file of version 2.0 and answers the upgrade message
    outside.py memo [DIR]    drags the memo pad's splitter with the mouse and resizes the window: the memo
                             box stays in its frame and the title column readable (screenshots into DIR)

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


def shown_window(title, timeout=5.0):
    """The window shown whose title contains title, or None."""
    end = time.time() + timeout
    while time.time() < end:
        for w in windows():
            if title in (w.name or "") and state(w, pyatspi.STATE_SHOWING):
                return w
        time.sleep(0.1)
    return None


def gone(title, timeout=5.0):
    return wait_for(lambda: not any(title in (w.name or "") and state(w, pyatspi.STATE_SHOWING)
                                    for w in windows()), timeout)


def text_of(acc):
    try:
        return acc.queryText().getText(0, -1)
    except Exception:
        return None


def press_button(w, prefix):
    """Presses the button named prefix, or else the first whose name begins with it."""
    buttons = [a for a in walk(w) if a.getRoleName() == "push button"]
    button = next((a for a in buttons if a.name.strip() == prefix), None) or \
        next((a for a in buttons if a.name.strip().startswith(prefix)), None)
    if button is not None:
        click(button)
    return button is not None


def answer_box(contains, button, timeout=20.0):
    """Presses button in the message box whose text contains `contains`; returns the box's text."""
    end = time.time() + timeout
    while time.time() < end:
        for w in windows():
            if not state(w, pyatspi.STATE_SHOWING) or w.name == MAIN:
                continue
            said = next((a.name for a in walk(w) if a.name and contains in a.name), None)
            if said:
                press_button(w, button)
                time.sleep(0.3)
                return said
        time.sleep(0.2)
    return None


def screen_pixels(x, y, width, height):
    """The screen's pixels in the rectangle, as rows of luminance (0..255)."""
    crop = f"{width}x{height}+{x}+{y}"
    ppm = subprocess.run(["import", "-window", "root", "-crop", crop, "-depth", "8", "ppm:-"], capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not ppm[pos:pos + 1].isspace():
            pos += 1
        fields.append(ppm[start:pos])
    w, h = int(fields[1]), int(fields[2])
    data = ppm[pos + 1:]
    return [[(data[3 * (r * w + c)] * 299 + data[3 * (r * w + c) + 1] * 587 + data[3 * (r * w + c) + 2] * 114) // 1000
             for c in range(w)] for r in range(h)]


def caption_air(x, y, width, height, margin=6):
    """Blank columns between a button's left and right borders and its caption's ink, as the screen
    shows it; (0, 0) when the caption runs into a border, None when no border or no ink is found."""
    rows = screen_pixels(x - margin, y, width + 2 * margin, height)
    band = rows[height * 15 // 100: height - height * 15 // 100]
    cols = len(rows[0])
    # A border runs the whole height of the button; a glyph's stroke does not.
    border = [sum(1 for r in band if r[c] < 215) >= 0.9 * len(band) for c in range(cols)]
    ink = [any(r[c] < 110 for r in band) for c in range(cols)]
    edges = [c for c in range(cols) if border[c]]
    if len(edges) < 2:
        return None
    left = edges[0]
    while left + 1 < cols and border[left + 1]:
        left += 1
    right = edges[-1]
    while right - 1 > left and border[right - 1]:
        right -= 1
    inside = [c for c in range(left + 1, right) if ink[c]]
    if not inside:
        return None
    # Ink drawn over a border column counts as touching it.
    touches_left = any(ink[c] for c in edges if c <= left) and inside[0] == left + 1
    touches_right = any(ink[c] for c in edges if c >= right) and inside[-1] == right - 1
    return (0 if touches_left else inside[0] - left - 1, 0 if touches_right else right - inside[-1] - 1)


def check_keys2(backup):
    main = window(MAIN)
    if main is None:
        report(False, "the main window is shown")
        return
    focus_main()

    # An Alt letter that nothing takes types nothing: in the editing windows, the search box and
    # the journal's text; the windows' own Alt keys still act.
    for keys, title, box, letters, after in [
            ("ctrl+p", "프로젝트 신규/ 수정", "프로젝트", "fevthpb", "alt+s"),
            ("ctrl+a", "다음행동 신규/수정", "항목명", "fv", "alt+s"),
            ("ctrl+i", "캘린더정보 신규/수정", "항목명", "fvet", "alt+s"),
            ("ctrl+f", "통합 검색", None, "fevth", "Escape")]:
        focus_main()
        show_view(main, "F1")
        xdo("key", keys)
        w = shown_window(title)
        if w is None:
            report(False, f"{keys} opens {title}")
            continue
        time.sleep(0.3)
        edit = (find(w, "text", box) if box else
                next((a for a in walk(w) if a.getRoleName() == "text" and state(a, pyatspi.STATE_EDITABLE)), None))
        if edit is None:
            report(False, f"{title}: the box {box or '검색'} is shown")
            xdo("key", "Escape")
            continue
        click(edit)
        time.sleep(0.2)
        xdo("key", "ctrl+a", "BackSpace")
        xdo("type", "--delay", "30", "plan")
        xdo("key", "Home", "shift+End")  # the whole text selected
        time.sleep(0.2)
        before = text_of(edit)
        for letter in letters:
            xdo("key", "alt+" + letter)
            time.sleep(0.15)
        time.sleep(0.3)
        now = text_of(edit)
        report(before == "plan" and now == before,
               f"{title}: Alt+{'/'.join(letters.upper())} leave \"{before}\" as it was (now \"{now}\")")
        xdo("key", after)
        if title.startswith("프로젝트"):
            # A new project offers to go to it for its actions: no.
            answer_box("이동하시겠습니까", "아니요", 5.0)
        closed = gone(title)
        report(closed, f"{title}: {after} still {'saves and ' if after == 'alt+s' else ''}closes the window")
        if not closed:
            xdo("key", "Escape")
            time.sleep(0.3)

    focus_main()
    show_view(main, "F7")
    time.sleep(0.3)
    journal = find(main, "text", "일일기록")
    if journal is None:
        report(False, "일일기록: the day's text is shown")
    else:
        click(journal)
        time.sleep(0.2)
        xdo("key", "ctrl+End")
        xdo("type", "--delay", "30", "run")
        time.sleep(0.2)
        before = text_of(journal)
        for letter in "zqascd":
            xdo("key", "alt+" + letter)
            time.sleep(0.15)
        time.sleep(0.3)
        now = text_of(journal)
        report(before is not None and before.endswith("run") and now == before,
               f"일일기록: Alt+Z/Q/A/S/C/D leave the day's text as it was (ends {(now or '')[-8:]!r})")
        xdo("key", "alt+b")
        report(wait_for(lambda: text_of(journal) == (now or "") + "● "), "일일기록: Alt+B still adds \"● \"")

    # Tab leaves the memo of the calendar-entry window; neither Tab nor Ctrl+Tab types into it.
    focus_main()
    show_view(main, "F1")
    xdo("key", "ctrl+i")
    w = shown_window("캘린더정보 신규/수정")
    memo = find(w, "text", "메모") if w is not None else None
    if memo is None:
        report(False, "ctrl+i opens 캘린더정보 신규/수정 with its memo")
    else:
        for combo in ["ctrl+Tab", "Tab"]:
            click(memo)
            time.sleep(0.2)
            xdo("key", combo, combo, combo)
            time.sleep(0.3)
            left = not state(memo, pyatspi.STATE_FOCUSED)
            if combo == "Tab":
                report(left and text_of(memo) == "",
                       f"캘린더정보 신규/수정: Tab leaves the memo, which stays empty ({text_of(memo)!r})")
            else:
                report(text_of(memo) == "", f"캘린더정보 신규/수정: Ctrl+Tab types nothing into the memo "
                       f"({text_of(memo)!r})")
        xdo("key", "Escape")
        gone("캘린더정보 신규/수정")

    # The contact search button's caption shows whole, with air on both sides.
    focus_main()
    show_view(main, "F1")
    xdo("key", "ctrl+a")
    w = shown_window("다음행동 신규/수정")
    if w is None:
        report(False, "ctrl+a opens 다음행동 신규/수정")
    else:
        time.sleep(0.3)
        xdo("key", "alt+c")
        picker = shown_window("연락처 검색")
        add = (next((a for a in walk(picker) if a.getRoleName() == "push button" and "연락처 추가" in a.name), None)
               if picker is not None else None)
        if add is None:
            report(False, "alt+c opens 연락처 검색 with its button 연락처 추가")
        else:
            time.sleep(0.3)
            e = add.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            air = caption_air(e.x, e.y, e.width, e.height)
            report(air is not None and min(air) >= 3,
                   f"연락처 검색: the caption \"{add.name.strip()}\" shows whole (blank columns left/right: {air})")
        xdo("key", "Escape")
        gone("연락처 검색")
        xdo("key", "Escape")
        gone("다음행동 신규/수정")

    # Compaction and restore show the home view under the tab strip's home tab.
    for entry in ["데이터파일 압축...", "데이터 복구..."]:
        focus_main()
        tabs = find(main, "page tab list")
        click(find(tabs, "page tab", "수집함"))
        wait_for(lambda: current_tab(main) == "수집함")
        xdo("key", "alt+f")
        time.sleep(0.4)
        item = find(find(find(main, "menu bar"), "menu item", "파일(F)"), "menu item", entry)
        if item is None:
            report(False, f"파일 ▸ {entry} is shown")
            close_menus()
            continue
        click(item)
        if entry.startswith("데이터파일"):
            asked = answer_box("계속하시겠습니까", "예")
            done = answer_box("완료되었습니다", "확인", 120.0)
        else:
            w = shown_window("백업한 데이터 복구")
            if w is None:
                report(False, "데이터 복구 opens 백업한 데이터 복구")
                continue
            press_button(w, "복구할 데이터파일 선택")
            chooser = shown_window("백업파일 복구하기")
            if chooser is None:
                report(False, "... opens the file chooser 백업파일 복구하기")
                xdo("key", "Escape")
                continue
            time.sleep(0.5)
            xdo("type", "--delay", "20", backup)
            xdo("key", "Return")
            gone("백업파일 복구하기")
            time.sleep(0.5)
            press_button(w, "복구")
            time.sleep(0.5)
            xdo("key", "Return")  # the backup's password: none
            asked = answer_box("계속하시겠습니까", "예")
            done = answer_box("복구가 완료되었습니다", "확인", 120.0)
        home = wait_for(lambda: current_tab(main) == "일간", 5.0)
        shown = {a.name.strip() for a in walk(main) if a.getRoleName() == "push button"}
        home_view = "오늘" in shown and "즉시 실행" not in shown
        report(bool(asked and done) and home and home_view,
               f"{entry} from 수집함: \"{(done or '').strip()[:40]}\", then the tab strip reads {current_tab(main)} "
               f"over the {'home' if home_view else 'inbox' if '즉시 실행' in shown else '?'} view")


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


def named_controls(root):
    """(role, name) of each control shown under root that a user reads or operates; a combo box's own
    editor and list belong to it, so does a text box's inner editor that carries the box's name, and a
    tab strip's tabs read the pages they show."""
    out = []
    for a in walk(root):
        role = a.getRoleName()
        if role not in INTERACTIVE or role == "page tab":
            continue
        parent = a.parent
        if parent is not None and (parent.getRoleName() == "combo box"
                                   or (parent.getRoleName() == role and parent.name == a.name)):
            continue
        out.append((role, (a.name or "").strip()))
    return out


def told_apart(root):
    """Names that two controls share, and controls named only by a glyph ("◀", "▲", "<", "@")."""
    names = [n for _, n in named_controls(root) if n]
    shared = sorted({n for n in names if names.count(n) > 1})
    glyphs = sorted({n for _, n in named_controls(root) if n and not any(c.isalnum() for c in n)})
    return shared, glyphs


LISTS = {"tree table", "table", "tree", "list"}


def shown_outside(acc, roles, depth=0):
    """What shows under acc, outermost first, without going into the objects of the given roles."""
    try:
        if depth > 0 and not state(acc, pyatspi.STATE_SHOWING):
            return
        yield acc
        if depth > 0 and acc.getRoleName() in roles:
            return
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                yield from shown_outside(child, roles, depth + 1)
    except Exception:
        return


def outermost_focused(root):
    """The first object shown under root, outermost first, that says it has the focus. The rows of a
    list speak for themselves, and the tabs of a tab strip are not gone through: the chosen tab says it
    has the focus wherever the focus is, and would hide the stop that really has it."""
    for a in shown_outside(root, LISTS | {"page tab list"}):
        if a is not root and state(a, pyatspi.STATE_FOCUSED):
            return a
    return None


def focus_read(f):
    """A focused object as a report names it: role, name and place."""
    if f is None:
        return "nothing focused"
    try:
        x, y, width, height = extents(f)
        where = f" ({x},{y} {width}x{height})"
    except Exception:
        where = ""
    return f"{f.getRoleName()} '{(f.name or '').strip()}'{where}"


def reads_as_control(f):
    return f is not None and f.getRoleName() in INTERACTIVE | {"page tab list"} and bool((f.name or "").strip())


def focus_walk(w, stops=60):
    """Tab through the window as a user does; at each stop the outermost object that says it has the
    focus must be a named control, not a part around it. Gives the stops that read wrong."""
    wrong = []
    first = None
    for _ in range(stops):
        f = outermost_focused(w)
        seen = (f.getRoleName(), f.name) if f is not None else None
        if not reads_as_control(f):
            wrong.append(focus_read(f))
        key = (seen, centre(f) if f is not None else None)
        if first is None:
            first = key
        elif key == first:
            break
        xdo("key", "Tab")
        time.sleep(0.15)
    return sorted(set(wrong))


def open_window(keys, title, timeout=5.0):
    xdo("key", keys)
    end = time.time() + timeout
    while time.time() < end:
        for cand in windows():
            if title in (cand.name or "") and state(cand, pyatspi.STATE_SHOWING):
                time.sleep(0.4)
                return cand
        time.sleep(0.1)
    return None


def close_window(title):
    xdo("key", "Escape")
    time.sleep(0.5)
    for cand in windows():
        if title in (cand.name or "") and state(cand, pyatspi.STATE_SHOWING):
            click(find(cand, "push button", "취소 (Esc)") or find(cand, "push button", "취소(Esc)")
                  or find(cand, "push button", "취소") or find(cand, "push button", "닫기") or cand)
    time.sleep(0.3)


def check_window_names(w, title, wanted):
    """One window: every control named, no two alike, none named by a glyph, the names wanted, and the focus
    read as the control itself at every Tab stop."""
    missing = unnamed(w)
    report(not missing, f"{title}: every control is named"
           + ("" if not missing else f" — {len(missing)} unnamed: " + "; ".join(missing[:8])))
    shared, glyphs = told_apart(w)
    report(not shared and not glyphs, f"{title}: each control has a name of its own"
           + ("" if not (shared or glyphs) else f" — shared {shared}, glyphs {glyphs}"))
    if wanted:
        names = {n for _, n in named_controls(w)}
        lacking = [n for n in wanted if n not in names]
        report(not lacking, f"{title}: reads {', '.join(wanted)}" + ("" if not lacking else f" — lacks {lacking}"))
    wrong = focus_walk(w)
    report(not wrong, f"{title}: Tab lands on named controls only"
           + ("" if not wrong else f" — focus reads as {'; '.join(wrong[:6])}"))


EDITING_WINDOWS = [
    ("ctrl+a", "다음행동 신규/수정", ["기한 있음", "날짜/기한", "1일전", "1일후", "시간 있음", "시작 시간", "종료 시간"]),
    ("ctrl+i", "캘린더정보 신규/수정", ["시간 있음", "시작 시간", "종료 시간"]),
    ("ctrl+p", "프로젝트 신규/ 수정", ["신규 (A)", "확인 (S)", "취소 (Esc)"]),
    ("ctrl+t", "Contact 신규/수정", ["기념일 1 음력", "기념일 1 달력에 표시", "기념일 2 음력", "기념일 2 달력에 표시",
                                  "이메일 보내기"]),
]


def frame_size(title):
    """Width and height of the window titled title with the frame the window manager draws around it."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"],
                         capture_output=True, text=True).stdout.split()
    if not ids:
        return None
    info = subprocess.run(["xwininfo", "-id", ids[-1]], capture_output=True, text=True).stdout
    size = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        if key in ("Width", "Height"):
            size[key] = int(value)
    extents = subprocess.run(["xprop", "-id", ids[-1], "_NET_FRAME_EXTENTS"], capture_output=True, text=True).stdout
    try:
        left, right, top, bottom = (int(v) for v in extents.split("=", 1)[1].split(","))
    except (IndexError, ValueError):
        left = right = top = bottom = 0
    if "Width" not in size or "Height" not in size:
        return None
    return size["Width"] + left + right, size["Height"] + top + bottom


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

    # The step and move buttons of the views, by what they do.
    for key, wanted in [("F1", ["지난달", "다음달", "다음해", "지난해", "1일전", "1일후", "프로젝트 위로 이동",
                                "다음행동 아래로 이동"]),
                        ("F2", ["지난달", "다음달", "다음해", "지난해", "지난주", "다음주"])]:
        show_view(main, key)
        time.sleep(0.3)
        names = {n for _, n in named_controls(main)}
        lacking = [n for n in wanted if n not in names]
        tab = TABS[VIEW_KEYS.index(key)]
        report(not lacking, f"{tab}: the step and move buttons read {', '.join(wanted)}"
               + ("" if not lacking else f" — lacks {lacking}"))
    for key in VIEW_KEYS:
        show_view(main, key)
        time.sleep(0.3)
        shared, glyphs = told_apart(main)
        report(not shared and not glyphs, f"{TABS[VIEW_KEYS.index(key)]}: each control has a name of its own"
               + ("" if not (shared or glyphs) else f" — shared {shared}, glyphs {glyphs}"))

    # Tab from the tab strip goes to the view's first control and Shift+Tab back; round the main window
    # Tab lands on named controls only.
    for key in VIEW_KEYS:
        tab = TABS[VIEW_KEYS.index(key)]
        show_view(main, key)
        time.sleep(0.3)
        strip = None
        for _ in range(120):
            f = outermost_focused(main)
            if f is not None and f.getRoleName() == "page tab list":
                strip = f
                break
            xdo("key", "Tab")
            time.sleep(0.1)
        if strip is None:
            report(False, f"{tab}: Tab reaches the tab strip")
            continue
        xdo("key", "Tab")
        time.sleep(0.2)
        after = outermost_focused(main)
        xdo("key", "shift+Tab")
        time.sleep(0.2)
        back = outermost_focused(main)
        report(reads_as_control(after) and after.getRoleName() != "page tab list"
               and back is not None and back.getRoleName() == "page tab list",
               f"{tab}: Tab from the tab strip lands on {focus_read(after)}, Shift+Tab goes back to "
               f"{focus_read(back)}")
        wrong = focus_walk(main, 120)
        report(not wrong, f"{tab}: Tab lands on named controls only"
               + ("" if not wrong else f" — focus reads as {'; '.join(wrong[:6])}"))

    # The editing windows, and the contact picker of the next-action window.
    for keys, title, wanted in EDITING_WINDOWS:
        show_view(main, "F1")
        w = open_window(keys, title)
        if w is None:
            report(False, f"{keys} opens {title}")
            continue
        check_window_names(w, title, wanted)
        if title == "다음행동 신규/수정":
            picker = open_window("alt+c", "연락처 검색")
            if picker is None:
                report(False, "Alt+C in 다음행동 신규/수정 opens 연락처 검색")
            else:
                check_window_names(picker, "연락처 검색", ["검색어", "검색"])
                close_window("연락처 검색")
        close_window(title)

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
        check_window_names(w, title, [])
        if title == "환경설정":
            # The whole window, its frame and title bar included, fits an 800x600 screen.
            frame = frame_size(title)
            report(frame is not None and frame[0] <= 800 and frame[1] <= 600,
                   f"환경설정: with its frame and title bar the window is "
                   f"{'x'.join(map(str, frame)) if frame else '?'} px, within 800x600")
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
                shared, glyphs = told_apart(w)
                report(not shared and not glyphs, f"환경설정 ▸ {page.name}: each control has a name of its own"
                       + ("" if not (shared or glyphs) else f" — shared {shared}, glyphs {glyphs}"))
                inputs.update(names)
            wanted = ["현재 비밀번호", "새 비밀번호", "비밀번호 확인", "형식", "프로젝트명 뒤"]
            report(all(n in inputs for n in wanted), f"환경설정: the boxes read {', '.join(wanted)}")
        xdo("key", "Escape")
        time.sleep(0.5)
        for cand in windows():
            if title in (cand.name or "") and state(cand, pyatspi.STATE_SHOWING):
                click(find(cand, "push button", "취소") or find(cand, "push button", "닫기") or cand)
        time.sleep(0.3)


def check_storelift():
    """Storelift's one window as assistive technology meets it: a dialog or frame named by its title,
    holding its named start button."""
    title = "Dayloom DB Upgrade Utility V2.1"
    w = window(title)
    if w is None:
        report(False, f"Storelift shows its window \"{title}\"")
        return
    role = w.getRoleName()
    report(role in ("dialog", "frame", "window"), f"Storelift: the window reads as a {role} named \"{w.name}\"")
    report(find(w, "push button", "업그레이드 시작") is not None, "Storelift: the start button reads \"업그레이드 시작\"")
    missing = unnamed(w)
    report(not missing, "Storelift: every control is named" + ("" if not missing else f" — {'; '.join(missing)}"))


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


def shown_boxes():
    """The windows shown besides the main window, each as the texts it shows."""
    boxes = []
    for w in windows():
        if state(w, pyatspi.STATE_SHOWING) and w.name != MAIN:
            boxes.append([w.name or ""] + [a.name.replace("\n", " ") for a in walk(w) if a.name])
    return boxes


def answer_boxes():
    """Presses the first button of each window shown besides the main window."""
    for w in windows():
        if state(w, pyatspi.STATE_SHOWING) and w.name != MAIN:
            button = find(w, "push button")
            if button is not None:
                click(button)


def focused_row_start(root):
    """The screen's pixels at the start of the focused row (its check box), or None."""
    for a in walk(root):
        if a.getRoleName() == "table cell" and state(a, pyatspi.STATE_FOCUSED):
            e = a.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return screen_pixels(e.x, e.y, e.height + 6, e.height)
    return None


def check_damage_once(pid, timeout, settle):
    end = time.time() + timeout
    boxes = []
    while not boxes and time.time() < end:
        boxes = shown_boxes()
        time.sleep(0.5)
    if not boxes:
        report(False, f"no message within {timeout} s of the start")
        return
    # The fills behind the tabs run meanwhile: a box of theirs would stack on the first one.
    time.sleep(settle)
    boxes = shown_boxes()
    damage = [b for b in boxes if any("데이터파일이 손상되었습니다" in t for t in b)]
    others = [b for b in boxes if b not in damage]
    report(len(damage) == 1 and not others,
           f"{len(boxes)} box(es) shown {settle:.0f} s after the first: {len(damage)} damage message(s)"
           + ("" if not others else " and " + " | ".join(" / ".join(b)[:120] for b in others)))
    answer_boxes()
    time.sleep(1.0)
    main = window(MAIN)
    if main is None:
        report(False, "the main window is shown after the damage message")
        return
    later = []
    for key in VIEW_KEYS[:9]:
        focus_main()
        show_view(main, key)
        time.sleep(1.0)
        for b in shown_boxes():
            later.append(f"{key}: " + " / ".join(b)[:120])
        answer_boxes()
        time.sleep(0.5)
    report(not later, "every view shown (F1 to F9) after the damage message: "
           + ("no further box" if not later else f"{len(later)} further box(es): " + " | ".join(later[:4])))

    # What the user asks for says so each time: opening an action of 다음행동 (Enter on a row), and
    # saving a new one (Ctrl+A, a title typed, Alt+S), which keeps its window open.
    focus_main()
    show_view(main, "F3")
    time.sleep(1.0)
    # The view's key leaves the focus in its list: Home chooses the first action, Enter opens it.
    xdo("key", "Home")
    time.sleep(0.3)
    xdo("key", "Return")
    said = answer_box("3049", "확인", 5.0)
    report(said is not None and not shown_window("다음행동 신규/수정", 0.5),
           "다음행동: Enter on an action the damage keeps from opening shows its own box: "
           + (said or "nothing shown").replace("\n", " ")[:120])
    # A tick the damage keeps from being stored: its box, then the row as the file holds it.
    focus_main()
    show_view(main, "F3")
    time.sleep(1.0)
    xdo("key", "Home")
    time.sleep(0.3)
    before = focused_row_start(main)
    xdo("key", "space")
    said = answer_box("3049", "확인", 5.0)
    time.sleep(1.0)
    after = focused_row_start(main)
    report(said is not None and before is not None and after == before,
           "다음행동: Space on an open action the damage keeps from being ticked shows its own box, and then the "
           "row's check box looks as it did before the Space"
           + ("" if after == before else " (it does not)") + ": "
           + (said or "nothing shown").replace("\n", " ")[:120])
    focus_main()
    xdo("key", "ctrl+a")
    w = shown_window("다음행동 신규/수정")
    if w is None:
        report(False, "ctrl+a opens 다음행동 신규/수정")
        return
    edit = find(w, "text", "항목명")
    if edit is not None:
        click(edit)
        time.sleep(0.2)
    xdo("type", "--delay", "30", "plan")
    xdo("key", "alt+s")
    said = answer_box("3049", "확인", 5.0)
    time.sleep(0.5)
    kept = text_of(edit) if edit is not None else None
    report(said is not None and shown_window("다음행동 신규/수정", 0.5) is not None and kept == "plan",
           "다음행동 신규/수정: Alt+S that the damage keeps from saving shows its own box and keeps \"plan\" "
           f"(now {kept!r}): " + (said or "nothing shown").replace("\n", " ")[:120])
    xdo("key", "Escape")
    gone("다음행동 신규/수정")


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


def extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def main_window_id():
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + MAIN + "$"],
                         capture_output=True, text=True).stdout.split()
    return ids[0] if ids else None


def check_memo(shots):
    main = window(MAIN)
    if main is None:
        report(False, "the main window is shown")
        return
    wid = main_window_id()
    xdo("windowsize", "--sync", wid, "800", "600")
    focus_main()
    show_view(main, "F6")
    time.sleep(0.5)

    def shown(acc):
        # What shows, without going through the rows of the lists.
        return shown_outside(acc, LISTS)

    def parts():
        box = lst = None
        for a in shown(main):
            if a.getRoleName() == "text" and a.name == "메모 내용":
                box = a
            elif a.getRoleName() in ("tree table", "table", "tree") and a.name == "메모":
                lst = a
        if box is None or lst is None:
            return None
        # The list's first children are its column headers.
        heads = [lst.getChildAtIndex(i) for i in range(min(lst.childCount, 8))]
        head = next((h for h in heads if h is not None and h.getRoleName() in ("table column header", "column header") and h.name == "제목"),
                    None)
        return {"box": extents(box), "frame": extents(box.parent), "list": extents(lst),
                "title": extents(head) if head is not None else None}

    def look(what, shot):
        time.sleep(0.4)
        if shots:
            subprocess.run(["import", "-window", "root", os.path.join(shots, shot)], check=False)
        p = parts()
        if p is None:
            report(False, f"{what}: the memo box and the memo list are shown")
            return None
        bx, by, bw, bh = p["box"]
        fx, fy, fw, fh = p["frame"]
        lx, ly, lw, lh = p["list"]
        inside = fx <= bx and bx + bw <= fx + fw and fy <= by and by + bh <= fy + fh
        spans = bx + bw >= fx + fw - 20
        report(inside and spans, f"{what}: the memo box {bw}x{bh} at {bx},{by} lies across its frame "
               f"{fw}x{fh} at {fx},{fy}")
        report(lx + lw < fx, f"{what}: the list ({lx}..{lx + lw}) ends before the frame ({fx}..)")
        if p["title"] is not None:
            # A row's 16-pixel icon, four Hangul syllables of about 12 pixels and the mark of a cut title.
            tw = p["title"][2]
            report(tw >= 16 + 5 * 12, f"{what}: the title column is {tw} px, room for a title beside its icon")
        else:
            report(False, f"{what}: the list shows its 제목 column")
        return p

    def drag(by, what, shot, step=20):
        p = parts()
        if p is None:
            report(False, f"{what}: the memo pad is shown")
            return None
        lx, ly, lw, lh = p["list"]
        x, y = lx + lw + 3, ly + lh // 2  # the bar, in the gap between the list and the frame
        xdo("mousemove", str(x), str(y))
        xdo("mousedown", "1")
        steps = max(1, abs(by) // step)
        for i in range(1, steps + 1):
            xdo("mousemove", str(x + by * i // steps), str(y))
            time.sleep(0.02)
        xdo("mouseup", "1")
        after = look(what, shot)
        if after is not None:
            moved = p["frame"][2] - after["frame"][2]
            report(moved != 0, f"{what}: the frame went from {p['frame'][2]} to {after['frame'][2]} px wide")
        return after

    look("800x600 before a drag", "memo-0-start.png")
    p = drag(200, "800x600, right after a drag 200 px to the right", "memo-1-drag-right.png")
    # A pixel at a time to the far right: the frame stops at 1606 twips,
    # the least whole number of pixels over 1605 twips (108 px).
    p = drag(400, "800x600, right after a drag to the far right", "memo-2-drag-far-right.png", step=1)
    if p is not None:
        fw = p["frame"][2]
        report(fw == 1605 // 15 + 1, f"800x600, far right: the frame stops {fw} px wide, at 1606 twips")
    drag(-750, "800x600, right after a drag to the far left", "memo-3-drag-far-left.png")
    xdo("windowsize", "--sync", wid, "1280", "800")
    look("resized to 1280x800", "memo-4-resized-1280.png")
    drag(-600, "1280x800, right after a drag 600 px to the left", "memo-5-drag-left.png")
    xdo("windowsize", "--sync", wid, "800", "600")
    look("resized back to 800x600", "memo-6-resized-800.png")


def main():
    what = sys.argv[1] if len(sys.argv) > 1 else ""
    if what == "keys":
        check_keys()
    elif what == "keys2":
        check_keys2(sys.argv[2])
    elif what == "names":
        check_names()
    elif what == "storelift":
        check_storelift()
    elif what == "wait-damage":
        check_damage(int(sys.argv[2]), 60.0)
    elif what == "damage-once":
        check_damage_once(int(sys.argv[2]), 60.0, 10.0)
    elif what == "refused":
        check_refused(int(sys.argv[2]), sys.argv[3])
    elif what == "gone":
        check_gone(int(sys.argv[2]), 10.0)
    elif what == "memo":
        check_memo(sys.argv[2] if len(sys.argv) > 2 else "")
    else:
        print(__doc__)
        return 2
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
