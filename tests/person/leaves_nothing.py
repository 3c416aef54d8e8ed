#!/usr/bin/env python3
"""A walk's shard that fails in its set-up, or is killed in it as ctest kills a shard at its time limit, or a walk
that ends itself held up beyond its time, leaves no process behind: its X server, session bus, window manager and
stand-in end with it.

The shard runs in a session of its own with a window manager in place of openbox that either ends at once (the
set-up fails: "the window manager ended at its start") or never claims the screen (the set-up waits, and the shard is
killed with SIGKILL once its X server and bus run), or, with openbox itself, gives its one case less time than it
takes (the case is stopped as hung and ends the shard); another walk, held up in its set-up, uses up its own time
(MORV_WALK_SECONDS) and ends itself. Afterwards no process of that session may be left.

usage: leaves_nothing.py --build BUILD_DIR
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import time_scale

HERE = os.path.dirname(os.path.abspath(__file__))


def session_processes(session):
    """The commands of the processes of the session, but for zombies (an ended process its parent has not waited
    for yet has no memory or sockets left)."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                stat = f.read()
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                command = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            continue
        # After the command's name in parentheses: state, parent, process group, session.
        fields = stat[stat.rindex(")") + 2:].split()
        if int(fields[3]) == session and fields[0] != "Z":
            found.append("%s %s" % (entry, command))
    return found


def running(session, names):
    commands = " ".join(session_processes(session))
    return all(name in commands for name in names)


def until(condition, seconds):
    deadline = time.monotonic() + seconds * time_scale.factor()
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    args = parser.parse_args()
    for program in ("Xvfb", "dbus-daemon", "xprop", "openbox"):
        if shutil.which(program) is None:
            print("%s is not installed (scripts/install-deps.sh installs it)" % program)
            return 77
    folder = tempfile.mkdtemp(prefix="morv9274-leaves-nothing-")
    failures = []
    shard = [os.path.join(HERE, "person_input.py"), "--build", args.build, "--walks", "frame"]
    cases = [
        # what, the window manager in openbox's place, killed once these run (None: the walk ends by itself), the
        # walk's command and environment, and what it says
        ("a window manager that ends at its start", "exit 1", None, shard, {},
         "FAIL the set-up: the window manager ended at its start"),
        ("killed while it waits for the window manager", "exec sleep 600", ("Xvfb", "dbus-daemon", "sleep 600"),
         shard, {}, None),
        ("a case that takes longer than its time", 'exec "%s" "$@"' % shutil.which("openbox"), None,
         shard + ["--budget", "0.5"], {}, "no end after"),
        ("a walk held up beyond its time", "exec sleep 600", None,
         [os.path.join(HERE, "person_boxes.py"), "--build", args.build], {"MORV_WALK_SECONDS": "2"},
         "FAIL the walk has not ended after"),
    ]
    try:
        for what, manager, kill_when, command, settings, said in cases:
            fake = os.path.join(folder, "bin")
            os.makedirs(fake, exist_ok=True)
            with open(os.path.join(fake, "openbox"), "w") as f:
                f.write("#!/bin/sh\n%s\n" % manager)
            os.chmod(os.path.join(fake, "openbox"), 0o755)
            # A walk killed or ended at once cannot take its folder away: it stays in this test's folder.
            env = dict(os.environ, PATH=fake + os.pathsep + os.environ.get("PATH", ""), TMPDIR=folder, **settings)
            walk = subprocess.Popen([sys.executable] + command, env=env, start_new_session=True,
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            session = walk.pid
            if kill_when:
                if not until(lambda: running(session, kill_when), 60):
                    failures.append("%s: the set-up never ran %s: %s" % (what, kill_when, session_processes(session)))
                os.kill(walk.pid, signal.SIGKILL)
            output = walk.communicate(timeout=120)[0].decode(errors="replace")
            if walk.returncode == 77:
                print(output.strip())
                return 77
            if said and said not in output:
                failures.append("%s: the walk said %r" % (what, output[-300:]))
            # The kernel ends the children as the shard's process ends; that takes a moment after its exit.
            if not until(lambda: not session_processes(session), 10):
                left = session_processes(session)
                failures.append("%s: %d processes left: %s" % (what, len(left), "; ".join(left)))
                for line in left:
                    try:
                        os.kill(int(line.split()[0]), signal.SIGKILL)
                    except OSError:
                        pass
            print("%-50s %s" % (what, "ok" if not failures or not failures[-1].startswith(what) else "FAIL"))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
