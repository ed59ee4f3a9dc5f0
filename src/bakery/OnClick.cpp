/*
 * Binds Clicked by name and exposes the click list as one line of text, its entries' descriptions
 * joined by commas.
 */
#include "bakery/OnClick.h"

#include "platform/core/bindings.h"

void OnClick::Register() {
    using engine::Bindings;
    Bindings::ComputedField("OnClick.onClick", [](engine::Behaviour& b) {
        std::string out;
        for (const engine::ClickEntry& e : static_cast<OnClick&>(b).onClick.Entries())
            out += (out.empty() ? "" : ", ") + e.Describe();
        return out;
    });
    Bindings::Method<&OnClick::Clicked>("Clicked");
}
