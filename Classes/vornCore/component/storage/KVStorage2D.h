#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace cc {

class SQLite;

/// Values under two numeric keys, kept in one table of a database. Reads come from memory; writes last once `save`, or
/// the destructor, has run. Errors are left in the connection's `result`.
class KVStorage2D {
public:
    using Row = std::map<uint32_t, std::string>;

    struct OptBlockKey {
        uint32_t key0 = 0;
        uint32_t key1 = 0;

        auto operator<=>(const OptBlockKey&) const = default;
    };

    struct OptBlock {
        enum class Op : uint8_t { Write, Delete };

        Op op = Op::Write;
        std::string value;
    };

    /// Makes the table when it does not exist, and loads it.
    KVStorage2D(std::shared_ptr<SQLite> sqlite, const std::string& tableName);
    /// On the shared connection.
    explicit KVStorage2D(const std::string& tableName);
    KVStorage2D(const KVStorage2D&) = delete;
    KVStorage2D& operator=(const KVStorage2D&) = delete;
    ~KVStorage2D() { save(); }

    void set(uint32_t key0, uint32_t key1, const std::string& value);
    void set(uint32_t key0, uint32_t key1, const char* value) { set(key0, key1, std::string(value)); }
    void set(uint32_t key0, uint32_t key1, int value);
    void set(uint32_t key0, uint32_t key1, unsigned value);
    void set(uint32_t key0, uint32_t key1, float value);
    void set(uint32_t key0, uint32_t key1, bool value) { set(key0, key1, int(value)); }

    /// False, with `value` untouched, when nothing is stored under the keys.
    bool get(uint32_t key0, uint32_t key1, std::string& value) const;
    bool get(uint32_t key0, uint32_t key1, int& value) const;
    bool get(uint32_t key0, uint32_t key1, unsigned& value) const;
    bool get(uint32_t key0, uint32_t key1, float& value) const;
    /// Only 1 reads as true.
    bool get(uint32_t key0, uint32_t key1, bool& value) const;

    bool remove(uint32_t key0, uint32_t key1);
    bool remove(uint32_t key0);
    bool removeAll();

    /// Over the values under `key0`; an empty range when there are none.
    Row::iterator begin(uint32_t key0);
    Row::iterator end(uint32_t key0);
    Row::const_iterator begin(uint32_t key0) const;
    Row::const_iterator end(uint32_t key0) const;

    /// Writes all pending changes or none. After a failure they stay pending.
    void save();
    /// Sets a value and writes it at once, or else with the next save.
    void import(uint32_t key0, uint32_t key1, const std::string& value);
    /// Forgets the values and the pending changes, and leaves the database alone.
    void reset();

    void tableCreateIf();
    void load();
    /// Empties the table, and leaves the values in memory alone.
    void tableClear();
    /// Carries out one operation on the table.
    void optDoit(OptBlockKey key, const OptBlock& block);

private:
    template <class T, class Convert>
    bool getConverted(OptBlockKey key, T& value, Convert convert) const;

    /// Quoted for SQL.
    std::string _tableName;
    std::shared_ptr<SQLite> _sqlite;
    std::map<uint32_t, Row> _cache;
    std::map<OptBlockKey, OptBlock> _pending;
};

} // namespace cc
