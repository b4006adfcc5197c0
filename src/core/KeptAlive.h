#pragma once

#include <vector>

// Keeps an object that is left running past its owner on purpose (a process
// still writing a copy, a folder walk stuck on a mount that no longer answers)
// in a list that is never freed, so leak checkers see it as kept, not lost.
// Called on the GUI thread only.
template <typename T> void keepAlive(T *object)
{
    static auto *kept = new std::vector<T *>;
    kept->push_back(object);
}
