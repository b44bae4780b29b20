#pragma once
// Name patterns of the generator's rule tables: "X*" matches a prefix, "*X" a suffix, "*X*" a part,
// anything else the whole name.
#include <string_view>

inline bool matchesName(std::string_view rule, std::string_view name)
{
    const bool head = rule.size() > 1 && rule.front() == '*';
    const bool tail = rule.size() > 1 && rule.back() == '*';
    if (head && tail) return name.find(rule.substr(1, rule.size() - 2)) != std::string_view::npos;
    if (tail) return name.substr(0, rule.size() - 1) == rule.substr(0, rule.size() - 1);
    if (head) {
        const std::string_view suffix = rule.substr(1);
        return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
    }
    return rule == name;
}
