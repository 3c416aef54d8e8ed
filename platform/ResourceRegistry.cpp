// The resource tables by id.
#include "platform/ResourceRegistry.h"

#include "platform/UserLines.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace platform {

namespace {

template <class Map>
const typename Map::mapped_type* Find(const Map& map, UINT id)
{
    auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

ResourceRegistry& ResourceRegistry::Instance()
{
    static ResourceRegistry registry;
    return registry;
}

ResourceRegistry::Tables& ResourceRegistry::Holder::Filled(Use use, const char* call, UINT id)
{
    if (m_registering && use != Use::Add)
        Refuse(std::string(call) + "(" + std::to_string(id) + ")");
    // Taken before it runs: what it adds must not run it again.
    if (void (*pending)() = std::exchange(m_pending, nullptr)) {
        m_registering = true;
        pending();
        m_registering = false;
    }
    return m_tables;
}

void ResourceRegistry::Holder::HandOver(void (*register_)())
{
    if (m_registering)
        Refuse("RegisterOnFirstUse");
    Filled(Use::Add, "RegisterOnFirstUse", 0);
    m_pending = register_;
}

void ResourceRegistry::Holder::Refuse(const std::string& call)
{
    // Half-built tables would answer "none" for what the registration has not added yet, and a window would quietly
    // go without its template, toolbar or text. That is a fault of the code, not of a run's input or files: nothing
    // to tell the person or to recover from, so the process ends at once, the call named where the fault shows.
    TellProgrammingError(std::string(program_invocation_short_name) + ": ResourceRegistry::" + call +
                         " was called while the resource tables were being registered; a registration only adds to "
                         "the tables and looks nothing up");
    std::abort();
}

void ResourceRegistry::RegisterOnFirstUse(void (*register_)())
{
    m_holder.HandOver(register_);
}

void ResourceRegistry::AddDialog(const DialogTemplate& dialogTemplate)
{
    Filled(Use::Add, "AddDialog", dialogTemplate.id).dialogs[dialogTemplate.id] = dialogTemplate;
}

const DialogTemplate* ResourceRegistry::Dialog(UINT id) const
{
    return Find(Filled(Use::Other, "Dialog", id).dialogs, id);
}

void ResourceRegistry::AddToolBar(const ToolBarResource& toolBar)
{
    Filled(Use::Add, "AddToolBar", toolBar.id).toolBars[toolBar.id] = toolBar;
}

const ToolBarResource* ResourceRegistry::ToolBar(UINT id) const
{
    return Find(Filled(Use::Other, "ToolBar", id).toolBars, id);
}

void ResourceRegistry::AddMenu(UINT id, std::vector<MenuItem> items)
{
    Filled(Use::Add, "AddMenu", id).menus[id] = std::move(items);
}

const std::vector<MenuItem>* ResourceRegistry::Menu(UINT id) const
{
    return Find(Filled(Use::Other, "Menu", id).menus, id);
}

void ResourceRegistry::AddAccelerators(UINT id, std::vector<ACCEL> table)
{
    Filled(Use::Add, "AddAccelerators", id).accelerators[id] = std::move(table);
}

const std::vector<ACCEL>* ResourceRegistry::Accelerators(UINT id) const
{
    return Find(Filled(Use::Other, "Accelerators", id).accelerators, id);
}

void ResourceRegistry::AddImage(UINT id, std::function<Image()> draw)
{
    LazyImage& lazy = Filled(Use::Add, "AddImage", id).images[id];
    lazy.draw = std::move(draw);
    lazy.drawn = false;
    lazy.image = Image {};
}

const Image* ResourceRegistry::GetImage(UINT id) const
{
    const LazyImage* lazy = Find(Filled(Use::Other, "GetImage", id).images, id);
    if (lazy == nullptr)
        return nullptr;
    if (!lazy->drawn) {
        lazy->image = lazy->draw ? lazy->draw() : Image{};
        lazy->drawn = true;
    }
    return &lazy->image;
}

void ResourceRegistry::AddString(UINT id, const CString& text)
{
    Filled(Use::Add, "AddString", id).strings[id] = text;
}

bool ResourceRegistry::HasString(UINT id) const
{
    return Filled(Use::Other, "HasString", id).strings.count(id) != 0;
}

CString ResourceRegistry::String(UINT id) const
{
    const CString* text = Find(Filled(Use::Other, "String", id).strings, id);
    return text ? *text : CString();
}

}  // namespace platform
