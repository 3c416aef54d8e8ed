// The registry's tables handed over for later: they are in place before the first lookup, what is added after the
// hand-over is never replaced by them, and a lookup from inside the registration ends the process naming itself.
#include "platform/ResourceRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using platform::ResourceRegistry;

constexpr UINT kHandedOver = 61001;  // only the handed-over tables add it
constexpr UINT kAddedLater = 61002;  // both add it: the handed-over tables first, then the test
constexpr UINT kLookedUp = 61003;    // looked up from inside the registration

// One kind of resource: how it is added with a mark, and which mark a lookup finds ("" when there is none).
struct Kind {
    const char* name;
    std::function<void(UINT id, int mark)> add;
    std::function<std::string(UINT id)> find;
};

const Kind* g_kind = nullptr;

void RegisterTables()
{
    g_kind->add(kHandedOver, 1);
    g_kind->add(kAddedLater, 1);
}

TEST(ResourceRegistryTest, HandedOverTablesComeBeforeEveryLookupAndEveryLaterAdd)
{
    ResourceRegistry& registry = ResourceRegistry::Instance();
    const Kind kinds[] = {
        {"dialog",
         [&](UINT id, int mark) {
             platform::DialogTemplate t;
             t.id = id;
             t.style = static_cast<DWORD>(mark);
             registry.AddDialog(t);
         },
         [&](UINT id) { return registry.Dialog(id) ? std::to_string(registry.Dialog(id)->style) : ""; }},
        {"toolbar",
         [&](UINT id, int mark) { registry.AddToolBar({id, {}, {static_cast<UINT>(mark)}}); },
         [&](UINT id) { return registry.ToolBar(id) ? std::to_string(registry.ToolBar(id)->commands[0]) : ""; }},
        {"menu",
         [&](UINT id, int mark) { registry.AddMenu(id, {{static_cast<UINT>(mark), "", false}}); },
         [&](UINT id) { return registry.Menu(id) ? std::to_string((*registry.Menu(id))[0].command) : ""; }},
        {"accelerators",
         [&](UINT id, int mark) { registry.AddAccelerators(id, {{0, 0, static_cast<WORD>(mark)}}); },
         [&](UINT id) { return registry.Accelerators(id) ? std::to_string((*registry.Accelerators(id))[0].cmd) : ""; }},
        {"image",
         [&](UINT id, int mark) { registry.AddImage(id, [mark] { return platform::Image{{mark, 1}, {0}}; }); },
         [&](UINT id) { return registry.GetImage(id) ? std::to_string(registry.GetImage(id)->size.cx) : ""; }},
        {"string",
         [&](UINT id, int mark) { registry.AddString(id, std::to_string(mark).c_str()); },
         [&](UINT id) { return registry.HasString(id) ? std::string(registry.String(id).GetString()) : ""; }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        g_kind = &kind;
        registry.RegisterOnFirstUse(RegisterTables);
        EXPECT_EQ(kind.find(kHandedOver), "1") << "the first lookup did not find the tables handed over";
        registry.RegisterOnFirstUse(RegisterTables);
        kind.add(kAddedLater, 2);
        EXPECT_EQ(kind.find(kAddedLater), "2") << "replaced by the tables handed over before it was added";
    }
}

// A lookup made while the registration runs would find half-built tables; instead the process ends with a line
// naming the call. The registration first adds something, so a lookup that went ahead would find it or not, quietly.
std::function<void()> g_inside;

void RegisterAndLookUp()
{
    ResourceRegistry::Instance().AddString(kHandedOver, "1");
    g_inside();
}

TEST(ResourceRegistryDeathTest, ALookupWhileTheTablesAreRegisteredEndsTheProcessNamingIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ResourceRegistry& registry = ResourceRegistry::Instance();
    const struct {
        const char* call;  // as the line names it
        std::function<void()> inside;
    } cases[] = {
        {"Dialog\\(61003\\)", [&] { registry.Dialog(kLookedUp); }},
        {"ToolBar\\(61003\\)", [&] { registry.ToolBar(kLookedUp); }},
        {"Menu\\(61003\\)", [&] { registry.Menu(kLookedUp); }},
        {"Accelerators\\(61003\\)", [&] { registry.Accelerators(kLookedUp); }},
        {"GetImage\\(61003\\)", [&] { registry.GetImage(kLookedUp); }},
        {"HasString\\(61001\\)", [&] { registry.HasString(kHandedOver); }},
        {"String\\(61001\\)", [&] { registry.String(kHandedOver); }},
        {"RegisterOnFirstUse was", [&] { registry.RegisterOnFirstUse(RegisterTables); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        g_inside = c.inside;
        // The hand-over is inside the statement, so this process never runs the registration.
        EXPECT_DEATH(
            {
                registry.RegisterOnFirstUse(RegisterAndLookUp);
                registry.HasString(kAddedLater);
            },
            std::string("ResourceRegistry::") + c.call +
                " .*while the resource tables were being registered; a registration only adds");
    }
    // Adding from inside the registration is what it is for, and the lookups work once it has ended.
    g_inside = [&] {
        platform::DialogTemplate t;
        t.id = kLookedUp;
        registry.AddDialog(t);
    };
    registry.RegisterOnFirstUse(RegisterAndLookUp);
    EXPECT_EQ(registry.String(kHandedOver), "1");
    EXPECT_NE(registry.Dialog(kLookedUp), nullptr);
}

}  // namespace
