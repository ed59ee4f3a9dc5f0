#include "extras/RoomPanelManagerDistr5.h"

void RoomPanelManagerDistr5::Register() {
    // Its fields and purchases are district 4's, which answer for this class too.
}
