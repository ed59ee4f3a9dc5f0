#include "platform/media/draw_list.h"

namespace engine {

DrawList& CurrentDrawList() {
    static DrawList list;
    return list;
}

}  // namespace engine
