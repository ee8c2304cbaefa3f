#pragma once

#include "engine/core/Value.h"

#include <memory>
#include <optional>

struct sqlite3;

namespace engine {

/// Saved values, in an SQLite file. Reads come from memory; writes reach the disk together at the next `commit`, which
/// the director makes at the end of every frame. Without a usable file it works on in memory. Game thread only.
class KeyValueStore {
public:
    static constexpr const char* kFileName = "progress.db";

    /// The store in the writable folder. It follows that folder when a host changes it.
    static KeyValueStore& getInstance();
    /// That store if it is open, else null: for saving, which has nothing to do where nothing has been opened.
    static KeyValueStore* getOpened();
    /// Flushes and closes that store. The next `getInstance` opens it again from its file, or, without a writable
    /// folder, starts an empty one: for a host that starts the game over in the same process.
    static void close();

    /// A corrupt file is set aside under another name, and the store starts empty. An empty path means memory only.
    explicit KeyValueStore(std::string path);
    ~KeyValueStore();

    bool contains(std::string_view key) const { return _values.contains(key); }
    std::string getString(std::string_view key, const std::string& fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    double getDouble(std::string_view key, double fallback = 0) const;

    void setString(const std::string& key, std::string value);
    void setInt(const std::string& key, int value) { setString(key, Value(value).asString()); }
    void setBool(const std::string& key, bool value) { setString(key, Value(value).asString()); }
    void setDouble(const std::string& key, double value);
    void remove(const std::string& key);

    /// Writes all changes as one transaction. When that fails, the file keeps its old state and the changes go out
    /// with the next commit that has a new one, or with a `flush`.
    void commit();
    /// Commits, also when all that is unsaved has failed before. For when the process may be about to end.
    void flush();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    int open();
    int writeChanges();
    void setAside();
    Value find(std::string_view key, Value fallback) const;

    std::string _path;
    std::unique_ptr<sqlite3, Closer> _database;
    std::map<std::string, std::string, std::less<>> _values;
    /// Nothing stands for a removal.
    std::map<std::string, std::optional<std::string>> _changes;
    bool _hasNewChanges = false;
};

} // namespace engine
