#!/usr/bin/python3
"""What Dayloom costs at rest: the CPU time of the real program and of the X
server over some seconds of no input, in each of the ten views, with the
mouse outside the main window and with it resting over a control.

    /usr/bin/python3 bench/atrest.py BIN_DIR DATA_FOLDER [--seconds N]

BIN_DIR holds Dayloom, its libraries and templates (build/bin); DATA_FOLDER
is a folder written by dl_datagen (its data/DLData.gmd is used). It starts an
X server of its own (Xvfb) with a window manager (openbox) and a session bus,
and runs the program from a copy in a temporary folder.

A first run, with the accessibility bus on, finds in each view a control to
rest the mouse on (a check box, else a label, that the view shows). The run
that is measured has the accessibility bridge off, as a user normally has
it: the program starts, every view is shown once with its F-key (so all ten
are loaded), and then for each view: its F-key, the mouse put down, one
second to settle, and the CPU time used over the next N seconds (10 unless
told) read from /proc. Prints one line a figure in the form of
bench/run-all.sh: "name | value unit | target | - | note".
Needs xvfb, openbox, xdotool, dbus-x11, at-spi2-core and python3-pyatspi.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TARGET_CS = 10  # hundredths of a second of CPU time in the seconds measured
TICK = os.sysconf("SC_CLK_TCK")
VIEW_KEYS = ["F%d" % n for n in range(1, 11)]


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def xdo(*args):
    return subprocess.run(["xdotool", *args], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True).stdout.strip()


def wait_for(pred, timeout):
    end = time.time() + timeout
    while time.time() < end:
        value = pred()
        if value:
            return value
        time.sleep(0.1)
    return None


class Program:
    def __init__(self, tmp, bin_dir, data, name, env):
        self.folder = os.path.join(tmp, name)
        os.makedirs(os.path.join(self.folder, "data"))
        for entry in os.listdir(bin_dir):
            if entry == "Dayloom" or entry.endswith(".so") or entry.endswith(".emp") or entry == "install.ini":
                shutil.copy2(os.path.join(bin_dir, entry), self.folder)
        shutil.copy2(data, os.path.join(self.folder, "data", "DLData.gmd"))
        config = os.path.join(tmp, name + "-config")
        os.makedirs(config)
        env = dict(env, XDG_CONFIG_HOME=config)
        self.log = open(os.path.join(tmp, name + ".log"), "w")
        self.proc = subprocess.Popen([os.path.join(self.folder, "Dayloom")], env=env, stdout=self.log,
                                     stderr=subprocess.STDOUT)
        self.window = wait_for(self.main_window, 60)
        if not self.window:
            self.stop()
            with open(os.path.join(tmp, name + ".log")) as f:
                said = " ".join(f.read().split()[-30:])
            raise RuntimeError("the main window did not show (%s): %s" % (name, said))

    def main_window(self):
        if self.proc.poll() is not None:
            return None
        ids = xdo("search", "--onlyvisible", "--name", "^Dayloom V").split()
        return ids[0] if ids else None

    def geometry(self):
        out = xdo("getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def show_view(self, key):
        xdo("windowactivate", "--sync", self.window)
        xdo("key", key)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()


def find_controls(window_title_prefix, window_rect):
    """The centre of a check box (else a label) that the main window shows now, in screen
    coordinates, with what it is; None when it shows neither."""
    import pyatspi

    def walk(acc):
        try:
            yield acc
            for i in range(acc.childCount):
                child = acc.getChildAtIndex(i)
                if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
                    yield from walk(child)
        except Exception:
            return

    main = None
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and (w.name or "").startswith(window_title_prefix):
                main = w
    if main is None:
        return None
    wx, wy, ww, wh = window_rect
    best = {}
    for acc in walk(main):
        role = acc.getRoleName()
        if role not in ("check box", "label"):
            continue
        try:
            e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except Exception:
            continue
        if e.width < 8 or e.height < 8:
            continue
        if e.x < wx or e.y < wy or e.x + e.width > wx + ww or e.y + e.height > wy + wh:
            continue
        best.setdefault(role, (e.x + e.width // 2, e.y + e.height // 2, "%s \"%s\"" % (role, acc.name)))
    return best.get("check box") or best.get("label")


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    bin_dir, data_folder = argv[1], argv[2]
    seconds = 10
    if "--seconds" in argv:
        seconds = int(argv[argv.index("--seconds") + 1])
    data = os.path.join(data_folder, "data", "DLData.gmd")
    tmp = tempfile.mkdtemp(prefix="dayloom-atrest.")
    helpers = []
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    try:
        fd_read, fd_write = os.pipe()
        xvfb_log = open(os.path.join(tmp, "xvfb.log"), "w")
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(fd_write), "-screen", "0", "1280x1024x24", "-nolisten",
                                 "tcp"], pass_fds=(fd_write,), stdout=subprocess.DEVNULL, stderr=xvfb_log)
        helpers.append(xvfb)
        os.close(fd_write)
        display = os.read(fd_read, 16).decode().strip()
        os.close(fd_read)
        if not display:
            with open(os.path.join(tmp, "xvfb.log")) as f:
                raise RuntimeError("Xvfb did not start: " + " ".join(f.read().split()[-30:]))
        env["DISPLAY"] = ":" + display
        os.environ["DISPLAY"] = env["DISPLAY"]
        helpers.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        out = subprocess.run(["dbus-launch", "--sh-syntax"], env=env, stdout=subprocess.PIPE, text=True).stdout
        for line in out.splitlines():
            if "=" in line and line.split("=", 1)[0] in ("DBUS_SESSION_BUS_ADDRESS", "DBUS_SESSION_BUS_PID"):
                key, value = line.rstrip(";").split("=", 1)
                value = value.strip("'")
                env[key] = value
                os.environ[key] = value
        run_dir = os.path.join(tmp, "run")
        os.makedirs(run_dir, mode=0o700)
        env["XDG_RUNTIME_DIR"] = run_dir
        time.sleep(1)

        # Where each view shows a control, read through the accessibility bus.
        finder = Program(tmp, bin_dir, data, "locate", dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        spots = {}
        try:
            time.sleep(2)
            rect = finder.geometry()
            for key in VIEW_KEYS:
                finder.show_view(key)
                # The accessibility bus may need a moment for a view shown first.
                for _ in range(5):
                    time.sleep(1.5)
                    spots[key] = find_controls("Dayloom V", rect)
                    if spots[key]:
                        break
        finally:
            finder.stop()

        # The program as a user has it.
        prog = Program(tmp, bin_dir, data, "atrest", env)
        rows = []
        try:
            time.sleep(2)
            for key in VIEW_KEYS:  # every view loaded
                prog.show_view(key)
                time.sleep(1)
            x, y, w, h = prog.geometry()
            outside = (1279, 1023) if x + w < 1279 or y + h < 1023 else None
            for key in VIEW_KEYS:
                prog.show_view(key)
                time.sleep(0.5)
                places = [("mouse outside the window", outside, "")]
                spot = spots.get(key)
                places.append(("mouse resting over a control", spot[:2] if spot else None, spot[2] if spot else ""))
                for place, at, what in places:
                    name = "at rest, %s view, %s" % (key, place)
                    if at is None:
                        for who in ("Dayloom", "X server"):
                            rows.append("%s: %s | - | ≤ %d cs | NOT MET | no place found\n" % (name, who, TARGET_CS))
                        continue
                    xdo("mousemove", "--sync", str(at[0]), str(at[1]))
                    time.sleep(1)
                    before = (cpu_ticks(prog.proc.pid), cpu_ticks(xvfb.pid))
                    time.sleep(seconds)
                    after = (cpu_ticks(prog.proc.pid), cpu_ticks(xvfb.pid))
                    if prog.proc.poll() is not None:
                        raise RuntimeError("the program ended while it was measured")
                    for who, used in (("Dayloom", after[0] - before[0]), ("X server", after[1] - before[1])):
                        cs = used * 100.0 / TICK
                        note = "CPU time over %d s of no input%s" % (seconds, ", over the " + what if what else "")
                        rows.append("%s: %s | %.0f cs | ≤ %d cs | - | %s\n" % (name, who, cs, TARGET_CS, note))
        finally:
            prog.stop()
        sys.stdout.write("".join(rows))
        return 0
    finally:
        if "DBUS_SESSION_BUS_PID" in env:
            try:
                os.kill(int(env["DBUS_SESSION_BUS_PID"]), signal.SIGTERM)
            except (ValueError, OSError):
                pass
        for p in reversed(helpers):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    # Stopped from outside (a time limit), it still ends what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))
    sys.exit(main(sys.argv))
