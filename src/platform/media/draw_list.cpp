/*
 * Keeps the canvas orientation in one flag, which swaps the width and height reported, and owns
 * the single draw list that callers share.
 */
#include "platform/media/draw_list.h"

namespace engine {
namespace {
bool gPortrait = false;
}  // namespace

int CanvasWidth() {
    return gPortrait ? kVirtualHeight : kVirtualWidth;
}
int CanvasHeight() {
    return gPortrait ? kVirtualWidth : kVirtualHeight;
}
void SetCanvasPortrait(bool portrait) {
    gPortrait = portrait;
}
bool CanvasPortrait() {
    return gPortrait;
}

DrawList& CurrentDrawList() {
    static DrawList list;
    return list;
}

}  // namespace engine
