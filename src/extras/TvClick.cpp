/*
 * Passes a tap on to the referenced RecordManager, and drops it while Globals::PlaxOpened is set
 * or the reference yields null.
 */
#include "extras/TvClick.h"

#include "extras/RecordManager.h"
#include "platform/core/bindings.h"
#include "shell/Globals.h"

void TvClick::OnClick() {
    if (Globals::PlaxOpened) return;
    if (RecordManager* manager = recordManager.Get()) manager->ShowTvControlsPanel();
}

void TvClick::Register() {
    engine::Bindings::Field<&TvClick::recordManager>("recordManager");
}
