#pragma once
// One locale's view of a string table: key -> localized text.
#include <string>
#include <unordered_map>

class StringTable {
public:
    StringTable(std::string tableName, std::string localeCode)
        : name_(std::move(tableName)), locale_(std::move(localeCode)) {}

    const std::string& name() const { return name_; }
    const std::string& localeCode() const { return locale_; }
    // nullptr when the table holds no entry for key.
    const std::string* GetEntry(const std::string& key) const {
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    void AddEntry(const std::string& key, std::string text) { entries_[key] = std::move(text); }
    size_t size() const { return entries_.size(); }

private:
    std::string name_;
    std::string locale_;
    std::unordered_map<std::string, std::string> entries_;
};
