#pragma once
// The tutorial folder's front door: its classes' script registrations and its objects in a
// district scene.
struct RoomContext;

// Calls each class's Register(): methods, statics, object and value fields, events.
void RegisterTutorial();
// Builds this folder's objects in the district ctx describes, named after the fields
// that hold them.
void AddTutorialObjects(RoomContext& ctx);
