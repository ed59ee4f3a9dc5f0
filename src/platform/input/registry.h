#pragma once
// A list of every live instance of a platform class, in construction order, for the
// systems that walk them each frame (tweens, widgets, colliders, cameras). Members add
// themselves in their constructor and leave in their destructor. The list itself is never
// freed, so members destroyed at program exit still find it.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class Registry {
public:
    static std::vector<T*>& List() {
        static auto* list = new std::vector<T*>();
        return *list;
    }
    static void Add(T* p) { List().push_back(p); }
    // Counts removals, so that a walk over a copy of the list can tell whether a member it
    // holds may have gone since.
    static unsigned long long& Removals() {
        static unsigned long long n = 0;
        return n;
    }
    static void Remove(T* p) {
        ++Removals();
        auto& l = List();
        auto it = std::find(l.rbegin(), l.rend(), p);
        if (it != l.rend()) l.erase(std::next(it).base());
    }
};

}  // namespace engine
