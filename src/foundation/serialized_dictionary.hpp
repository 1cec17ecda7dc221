/*
 * Stores the entries in a vector in insertion order, with a hash map from key to vector position
 * for lookups. Each change of keys must update both, as operator[], erase and clear do. The two
 * serialised lists are a separate copy: OnBeforeSerialize fills them from the entries, and
 * OnAfterDeserialize rebuilds the entries from them, so an edit reaches the lists only at the next
 * OnBeforeSerialize.
 */
#pragma once
// A dictionary that can also be stored as two parallel lists (keys, values), which is what our
// asset serialiser handles. Entries enumerate in insertion order, like the dictionaries the
// saved game was first written with, so saved text stays stable from run to run.
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lt {

template <typename TKey, typename TValue>
class SerializedDictionary {
public:
    using value_type = std::pair<TKey, TValue>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    SerializedDictionary() = default;
    // A key repeated in the list keeps its first place but takes its last value.
    SerializedDictionary(std::initializer_list<value_type> entries) {
        for (const auto& e : entries) (*this)[e.first] = e.second;
    }

    // --- dictionary ---
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() {
        _entries.clear();
        _index.clear();
    }
    bool contains(const TKey& key) const { return _index.count(key) != 0; }
    std::size_t count(const TKey& key) const { return _index.count(key); }

    // A missing key is appended with a default value. The reference points into the vector, so a
    // later insertion or erase can invalidate it.
    TValue& operator[](const TKey& key) {
        auto it = _index.find(key);
        if (it != _index.end()) return _entries[it->second].second;
        // The size before the append is the new entry's position: the third key gets 2.
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, TValue{});
        return _entries.back().second;
    }
    const TValue& at(const TKey& key) const {
        auto it = _index.find(key);
        if (it == _index.end()) throw std::out_of_range("SerializedDictionary: no such key");
        return _entries[it->second].second;
    }
    TValue& at(const TKey& key) {
        return const_cast<TValue&>(static_cast<const SerializedDictionary&>(*this).at(key));
    }
    // Leaves `out` untouched when the key is missing.
    bool TryGetValue(const TKey& key, TValue& out) const {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        out = _entries[it->second].second;
        return true;
    }
    const TValue* Find(const TKey& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    bool erase(const TKey& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        // Read before the index entry is erased, which invalidates `it`.
        std::size_t pos = it->second;
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(pos));
        _index.erase(it);
        // Entries behind the gap moved down by one: erasing position 1 of four turns 2 and 3 into
        // 1 and 2. This makes erase linear in the number of entries.
        for (auto& [k, i] : _index)
            if (i > pos) --i;
        return true;
    }

    // Values may be changed through these iterators, but not keys: the index would still hold the
    // old key.
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    // Insertion order does not count. Keys are unique, so with equal sizes one direction of lookup
    // is enough.
    bool operator==(const SerializedDictionary& other) const {
        if (size() != other.size()) return false;
        for (const auto& [k, v] : _entries) {
            const TValue* o = other.Find(k);
            if (!o || !(*o == v)) return false;
        }
        return true;
    }

    // --- storage hooks ---
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [k, v] : _entries) {
            keyData.push_back(k);
            valueData.push_back(v);
        }
    }
    // A key stored twice keeps its last value; the surplus of the longer list is ignored.
    void OnAfterDeserialize() {
        clear();
        // Keys a, b, a with values 1, 2, 3 give a = 3, still first, then b = 2.
        for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i)
            (*this)[keyData[i]] = valueData[i];
    }

    const std::vector<TKey>& KeyData() const { return keyData; }
    const std::vector<TValue>& ValueData() const { return valueData; }
    // The entries change only once OnAfterDeserialize runs.
    void SetStoredLists(std::vector<TKey> keys, std::vector<TValue> values) {
        keyData = std::move(keys);
        valueData = std::move(values);
    }

private:
    struct KeyHash {
        std::size_t operator()(const TKey& k) const { return std::hash<TKey>{}(k); }
    };
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;
    std::vector<value_type> _entries;
    std::unordered_map<TKey, std::size_t, KeyHash> _index;
};

}  // namespace lt
