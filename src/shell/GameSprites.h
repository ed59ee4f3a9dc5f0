#pragma once
// The game's pictures: strains at their growth stages, pots, lamps and their light,
// ventilation, conditioners, shields, pumps, ovens, hoods, pans, gas bags, cookies and
// chocolate, customers, the room's back wall, and the icons, buttons and marks the game
// names. They register as one family of the sprite library; names they do not claim get
// the library's generic pictures.

// Adds the game's family to the sprite library (once, however often called).
void RegisterGameSprites();
