// Resources by id: dialog templates, toolbars, accelerator tables, bitmaps, images and the string table.
//
// The application hands over the function that registers its tables (RegisterOnFirstUse); it runs when the registry
// is first used, so that a run that shows no window never builds them. Tests register their own. Registering an id
// again replaces the earlier entry. A registration function only adds: a lookup (or a new hand-over) from inside it
// would see half-built tables, so it is a programming error that ends the process with a line on standard error
// naming the call.
//
// Images are pixels the program draws itself: a toolbar's button images are the image of the toolbar's id, one
// button image after the other from left to right (buttons only, separators have none), each of the toolbar's
// buttonImage size; an SS_ICON static shows the image whose decimal id its text names. An image is made from its
// description on first use, so a run that shows no window never spends time on pixels.
#pragma once

#include "platform/CPoint.h"
#include "platform/DialogTemplate.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

struct ToolBarResource {
    UINT id = 0;
    CSize buttonImage;           // size of one button's image in pixels
    std::vector<UINT> commands;  // in order; ID_SEPARATOR (0) is a separator
};

// A frame's menu bar: its items in order. A frame loads the menu of its resource id (CFrameWnd::LoadFrame).
struct MenuItem {
    UINT command = 0;
    CString text;
    bool disabled = false;
};

// Pixels row by row from the top left, each 0xAARRGGBB (alpha 0 is transparent).
struct Image {
    CSize size;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * size.cx + x)]; }
};

class ResourceRegistry {
public:
    static ResourceRegistry& Instance();

    // register_ adds the tables when the registry is next used (asked for or added to); at most one is pending.
    void RegisterOnFirstUse(void (*register_)());

    void AddDialog(const DialogTemplate& dialogTemplate);
    const DialogTemplate* Dialog(UINT id) const;

    void AddToolBar(const ToolBarResource& toolBar);
    const ToolBarResource* ToolBar(UINT id) const;

    void AddMenu(UINT id, std::vector<MenuItem> items);
    const std::vector<MenuItem>* Menu(UINT id) const;

    void AddAccelerators(UINT id, std::vector<ACCEL> table);
    const std::vector<ACCEL>* Accelerators(UINT id) const;


    // The image is made by draw when it is first asked for.
    void AddImage(UINT id, std::function<Image()> draw);
    // The image, or null when there is none.
    const Image* GetImage(UINT id) const;

    void AddString(UINT id, const CString& text);
    bool HasString(UINT id) const;
    // The text, or "" when there is none.
    CString String(UINT id) const;

private:
    struct LazyImage {
        std::function<Image()> draw;
        mutable bool drawn = false;
        mutable Image image;
    };
    struct Tables {
        std::map<UINT, DialogTemplate> dialogs;
        std::map<UINT, ToolBarResource> toolBars;
        std::map<UINT, std::vector<ACCEL>> accelerators;
        std::map<UINT, std::vector<MenuItem>> menus;
        std::map<UINT, CString> strings;
        std::map<UINT, LazyImage> images;
    };
    // What a call does with the tables: adding goes on while the registration runs (that is how it fills them);
    // anything else then is refused.
    enum class Use { Add, Other };
    // The tables and the registration handed over for them. The members are the holder's own, so the registry's
    // methods reach the tables only through Filled, which runs the pending registration first.
    class Holder {
    public:
        // The tables, the pending registration run first, once. A call other than an add made while the
        // registration runs ends the process with a line on standard error that names the call and its id.
        Tables& Filled(Use use, const char* call, UINT id);
        // register_ becomes the pending registration (the one pending before has run).
        void HandOver(void (*register_)());

    private:
        // Ends the process: call (with its id) was made while the registration ran.
        [[noreturn]] static void Refuse(const std::string& call);

        void (*m_pending)() = nullptr;
        bool m_registering = false;
        Tables m_tables;
    };

    Tables& Filled(Use use, const char* call, UINT id) const { return m_holder.Filled(use, call, id); }

    mutable Holder m_holder;
};

}  // namespace platform
