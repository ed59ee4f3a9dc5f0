#include "trade/Trade.h"

#include "shell/RoomContext.h"

void RegisterTrade() {}

void AddTradeObjects(RoomContext& /*ctx*/) {}
