#pragma once
// Puts a text on the system clipboard. The text is never logged: it may hold the
// device's identifiers.
#include <string_view>

class StringCopyToClipBoard {
public:
    StringCopyToClipBoard() = delete;
    static void CopyToClipboard(std::string_view text);
    static void Register();
};
