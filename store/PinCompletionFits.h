// Whether a kind's pin completions fit its pin table, checked where the catalogs are compiled. Kept apart from
// PinCompletion.h so that the pins' display texts reach only the files that check or show them.
#pragma once

#include "resources/FunctionPins.h"
#include "store/PinCompletion.h"

#include <cstddef>
#include <span>

// Whether the completions fit the kind's pin table (pins numbered from 1 in its order): each names a pin of the
// table once, a source an input, 16 flags a switching output, six flags a speed output and a mixer pair a mixer
// output; and every switching, speed and mixer output of the table is completed. The catalogs check their rows with
// it when the program is compiled.
constexpr bool CompletesPinsOf(std::span<const PinCompletion> completions,
                               std::span<const ui::PinText> pins)
{
    using C = PinCompletion;
    using U = ui::PinUse;
    auto fits = [](C::Kind kind, U use) {
        switch (kind) {
        case C::Source: return use == U::Input || use == U::NeededInput;
        case C::Flags16: return use == U::Switch || use == U::SwitchBut16;
        case C::Flags6: return use == U::Speed;
        case C::Mixer: return use == U::Mixer;
        }
        return false;
    };
    for (size_t i = 0; i < completions.size(); ++i) {
        const C& c = completions[i];
        if (c.pin < 1 || c.pin > pins.size() || !fits(c.kind, pins[c.pin - 1u].use))
            return false;
        for (size_t j = 0; j < i; ++j)
            if (completions[j].pin == c.pin)
                return false;
    }
    for (size_t p = 0; p < pins.size(); ++p) {
        const U use = pins[p].use;
        if (use != U::Switch && use != U::SwitchBut16 && use != U::Speed && use != U::Mixer)
            continue;
        bool completed = false;
        for (const C& c : completions)
            completed = completed || c.pin == p + 1;
        if (!completed)
            return false;
    }
    return true;
}
