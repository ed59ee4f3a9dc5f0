#include "shell/StringCopyToClipBoard.h"

#include "platform/services/services.h"

void StringCopyToClipBoard::CopyToClipboard(std::string_view text) {
    engine::Services::Clipboard().SetText(text);
}
