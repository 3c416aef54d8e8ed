// A GTK module (GTK_MODULES) that plays a newer wxWidgets at the toolkit's start: asked by WXSUPPRESS_GTK_DIAGNOSTICS
// to keep GTK's diagnostics off the terminal, it sets a GLib log writer of its own, as that toolkit does, and GLib ends
// a process whose writer is set a second time. It notes in the file SECOND_LOG_WRITER_NOTE that it was loaded and
// what it was asked.
#include <glib.h>

#include <cstdio>
#include <cstdlib>

namespace {

GLogWriterOutput KeepOffTheTerminal(GLogLevelFlags level, const GLogField* fields, gsize count,
                                    gpointer data) noexcept
{
    if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_INFO))
        return G_LOG_WRITER_HANDLED;
    return g_log_writer_default(level, fields, count, data);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void gtk_module_init(gint*, gchar***)
{
    const char* asked = std::getenv("WXSUPPRESS_GTK_DIAGNOSTICS");
    if (const char* note = std::getenv("SECOND_LOG_WRITER_NOTE"))
        if (FILE* file = std::fopen(note, "w")) {
            std::fprintf(file, "loaded, asked %s\n", asked ? asked : "nothing");
            std::fclose(file);
        }
    if (asked && std::strtol(asked, nullptr, 10) != 0)
        g_log_set_writer_func(KeepOffTheTerminal, nullptr, nullptr);
}
