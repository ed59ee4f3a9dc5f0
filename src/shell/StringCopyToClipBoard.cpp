/*
 * Hands a text to the platform's clipboard service, for C++ callers directly and for scripts
 * through a function bound by name.
 */
#include "shell/StringCopyToClipBoard.h"

#include "platform/core/bindings.h"
#include "platform/services/services.h"

void StringCopyToClipBoard::CopyToClipboard(std::string_view text) {
    engine::Services::Clipboard().SetText(text);
}

void StringCopyToClipBoard::Register() {
    engine::Bindings::StaticMethod("StringCopyToClipBoard.CopyToClipboard",
                                   [](std::string text) { CopyToClipboard(text); });
}
