// A hash map from names that can be searched with a string_view. Its values never move.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace qv {

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

template <class T>
class NameMap : public std::unordered_map<std::string, T, NameHash, std::equal_to<>> {
public:
    // The value of that name. A new one is first given to `fill`.
    template <class Fill>
    T& findOrMake(std::string_view name, Fill fill) {
        if (const auto found = this->find(name); found != this->end()) return found->second;
        T& value = (*this)[std::string(name)];
        fill(value);
        return value;
    }
};

}  // namespace qv
