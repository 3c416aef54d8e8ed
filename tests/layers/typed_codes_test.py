#!/usr/bin/env python3
"""The typed-code check on a small source tree of its own: a kind table and one source whose lines the check must
name or leave alone.

    typed_codes_test.py <typed_codes.py>
"""
import os
import subprocess
import sys
import tempfile

TABLE = """\
std::vector<KindInfo> BuildKinds()
{
    k.push_back({"Eingang", ObjektArt::Eingang, 0});
    k.push_back({"Sensorstatus", ObjektArt::Sensorstatus, 0});
    k.push_back({"Ausgang", ObjektArt::Ausgang, 0});
    k.push_back({"Meldung",
                 ObjektArt::Meldung, 0});
    k.push_back({"Signal_\u00dcbergabe", ObjektArt::SignalUebergabe, 0});
    k.push_back({"Netzwerkausgang", ObjektArt::Netzwerkausgang, 0});
    if (name == "Eingang") return;
}
"""

# A line of evaluation/Kinds.cpp, and whether the check must name it.
LINES = [
    ('if (info.art == "Ausgang") return;', True),
    ('if ("Meldung" != kind) return;', True),
    ('if (name == "Signal_\u00dcbergabe") return;', True),
    ('ok = r.IsParamOn({"Netzwerkausgang"});', True),
    ('static const char* const kKinds[] = {"Eingang", "Sensorstatus"};', True),
    ("if (q.kind == 98) return;", True),
    ("if (info.kind == ObjektArt::Ausgang) return;", False),
    ('Protokoll(kFinding, "Meldung", 3);', False),
    ('if (pin == "AusgangIn") return;', False),
    ('if (name == "Ausgang2") return;', False),
    ('if (role == "Type") return;  // not art == "Ausgang"', False),
    ('const char* name = "Eingang";', False),
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    script = sys.argv[1]
    with tempfile.TemporaryDirectory() as root:
        write(os.path.join(root, "drawing", "ObjectKinds.cpp"), TABLE)
        write(os.path.join(root, "evaluation", "Kinds.cpp"), "".join(line + "\n" for line, _ in LINES))
        run = subprocess.run([sys.executable, script, root], capture_output=True, text=True, encoding="utf-8")
    named = {int(line.split(":")[1]) for line in run.stdout.splitlines() if line.startswith("evaluation/Kinds.cpp:")}
    failed = False
    for number, (line, expected) in enumerate(LINES, 1):
        if (number in named) != expected:
            print(f"line {number} {'not named' if expected else 'named'}: {line}")
            failed = True
    if any(line.startswith("drawing/") for line in run.stdout.splitlines()):
        print("the kind table itself was named")
        failed = True
    if run.returncode == 0:
        print("the check passed a tree with kind names compared")
        failed = True
    if failed:
        print(run.stdout + run.stderr)
        return 1
    print(f"{len(LINES)} lines judged as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
