#pragma once

#include <map>

namespace game {

template <class T1, class T2, class T3>
struct MultiKeyDictionary : std::map<T1, std::map<T2, T3>> {
    bool ContainsKey(const T1& key1, const T2& key2) const {
        return this->contains(key1) && this->at(key1).contains(key2);
    }
};

} // namespace game
