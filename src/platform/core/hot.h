#pragma once
// KV_HOT marks code that a steady room runs at every step: the walk of the frame and the
// step callbacks (with their helpers) that have work each step. The compiler keeps such
// functions together in the program's hot text, so a step's code sits in a few pages and
// cache sets instead of being spread over the whole program; on a busy machine, where
// another program shares the core's caches, that is much of a step's cost.
#if defined(__GNUC__)
#define KV_HOT [[gnu::hot]]
#else
#define KV_HOT
#endif
