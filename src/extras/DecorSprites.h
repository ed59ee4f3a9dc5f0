#pragma once
// The pictures of the room's decor and music: sofa, weed bike, green chair, boom box, bongs,
// flag, music centre, record player and records, TV set and its picture, mirror ball,
// posters, pull chain, equalizer bars and the decor table. They register as one family of
// the sprite library.

// Adds the family to the sprite library (once, however often called).
void RegisterDecorSprites();
