#!/usr/bin/env python3
"""The toolkit-callback check on a small wxbackend/ of its own: each source hands the toolkit one thing, and the check
must name the source where that is a callback without noexcept, and leave it alone otherwise.

    toolkit_callbacks_test.py <toolkit_callbacks.py>
"""
import os
import subprocess
import sys
import tempfile

# What a source holds, and whether the check must name it.
CASES = [
    ("a lambda gtk_container_forall calls for each child",
     "void F(GtkWidget* w)\n{\n    gtk_container_forall(GTK_CONTAINER(w), [](GtkWidget* child, gpointer) {\n"
     "        gtk_widget_show(child);\n    }, nullptr);\n}\n", True),
    ("the same lambda noexcept",
     "void F(GtkWidget* w)\n{\n    gtk_container_forall(GTK_CONTAINER(w), [](GtkWidget* child, gpointer) noexcept {\n"
     "        gtk_widget_show(child);\n    }, nullptr);\n}\n", False),
    ("a destroy notification as a lambda",
     "void F(GtkFileFilter* f, Patterns* p)\n{\n    gtk_file_filter_add_custom(f, GTK_FILE_FILTER_DISPLAY_NAME, Match, p,\n"
     "        [](gpointer d) { delete static_cast<Patterns*>(d); });\n}\n"
     "gboolean Match(const GtkFileFilterInfo*, gpointer) noexcept\n{\n    return TRUE;\n}\n", True),
    ("a filter function without noexcept",
     "gboolean Match(const GtkFileFilterInfo*, gpointer)\n{\n    return TRUE;\n}\n"
     "void F(GtkFileFilter* f)\n{\n    gtk_file_filter_add_custom(f, GTK_FILE_FILTER_DISPLAY_NAME, Match, nullptr,\n"
     "        nullptr);\n}\n", True),
    ("a filter function noexcept",
     "gboolean Match(const GtkFileFilterInfo*, gpointer) noexcept\n{\n    return TRUE;\n}\n"
     "void F(GtkFileFilter* f)\n{\n    gtk_file_filter_add_custom(f, GTK_FILE_FILTER_DISPLAY_NAME, Match, nullptr,\n"
     "        nullptr);\n}\n", False),
    ("a signal handler without noexcept",
     "void F(GtkWidget* w)\n{\n    g_signal_connect(w, \"map\", G_CALLBACK(+[](GtkWidget*, gpointer) {}), nullptr);\n}\n",
     True),
    ("a log writer without noexcept",
     "GLogWriterOutput Write(GLogLevelFlags, const GLogField*, gsize, gpointer)\n{\n"
     "    return G_LOG_WRITER_HANDLED;\n}\nvoid F()\n{\n    g_log_set_writer_func(Write, nullptr, nullptr);\n}\n", True),
    ("a plain function pointer made of a lambda",
     "using Visit = void (*)(GtkWidget*, gpointer);\nVisit v = +[](GtkWidget*, gpointer) {};\n", True),
    ("a widget a member holds, handed to the toolkit",
     "Block::Block(GtkWidget* window) : m_window(window)\n{\n    gtk_widget_show(m_window);\n}\n", False),
    ("a lambda of the wx event tables",
     "void F(wxWindow* w)\n{\n    w->Bind(wxEVT_SIZE, [](wxSizeEvent& e) { e.Skip(); });\n}\n", False),
    ("a lambda of the standard library",
     "void F(std::vector<int>& v)\n{\n    std::sort(v.begin(), v.end(), [](int a, int b) { return a < b; });\n}\n",
     False),
]


def main():
    script = sys.argv[1]
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "wxbackend"))
        for number, (_, code, _) in enumerate(CASES):
            with open(os.path.join(root, "wxbackend", "Case%d.cpp" % number), "w", encoding="utf-8") as f:
                f.write(code)
        run = subprocess.run([sys.executable, script, root], capture_output=True, text=True, encoding="utf-8")
    named = {line.split(":")[0] for line in run.stdout.splitlines() if line.startswith("wxbackend/")}
    failed = False
    for number, (what, _, expected) in enumerate(CASES):
        if ("wxbackend/Case%d.cpp" % number in named) != expected:
            print("%s: %s" % (what, "not named" if expected else "named"))
            failed = True
    if run.returncode == 0:
        print("the check passed a folder with callbacks that are not noexcept")
        failed = True
    if failed:
        print(run.stdout + run.stderr)
        return 1
    print("%d sources judged as expected" % len(CASES))
    return 0


if __name__ == "__main__":
    sys.exit(main())
