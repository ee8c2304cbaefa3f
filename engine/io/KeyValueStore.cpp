/*
 * Keeps string pairs in memory and mirrors them to one SQLite table. Opening checks the file, then
 * loads every row into `_values`, which answers all reads. Setters update `_values` and note the
 * latest change per key in `_changes`; `commit` writes those in one transaction and clears them
 * only on success. A corrupt file is renamed and replaced, and when no file can be used
 * `_database` is null and the rest goes on in memory. One shared store lives behind `openStore`
 * and is rebuilt when the writable folder changes.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SqlStatement.h"

#include <sqlite3.h>

#include <filesystem>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool meansCorrupt(int result)
{
    // A plain error from our own fixed statements means that the file holds some other table.
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

struct OpenStore {
    std::optional<KeyValueStore> instance;
    std::string folder;
};

// Never destroyed, so that the destructors of other statics can still save.
OpenStore& openStore()
{
    static auto* store = new OpenStore;
    return *store;
}

} // namespace

void KeyValueStore::Closer::operator()(sqlite3* database) const
{
    // SQLite refuses to close while statements are unfinalized, so no SqlStatement may outlive the
    // store. Here they are all temporaries.
    sqlite3_close(database);
}

KeyValueStore& KeyValueStore::getInstance()
{
    OpenStore& store = openStore();
    if (!store.instance || store.folder != FileUtils::getWritablePath()) {
        store.folder = FileUtils::getWritablePath();
        // `emplace` destroys the old store first, which flushes it to its old folder. The file
        // name is appended as it is, so the folder has to end in a separator.
        store.instance.emplace(store.folder.empty() ? "" : store.folder + kFileName);
    }
    return *store.instance;
}

KeyValueStore* KeyValueStore::getOpened()
{
    std::optional<KeyValueStore>& instance = openStore().instance;
    return instance ? &*instance : nullptr;
}

void KeyValueStore::close()
{
    openStore().instance.reset();
}

KeyValueStore::KeyValueStore(std::string path) : _path(std::move(path))
{
    if (_path.empty())
        return;
    int result = open();
    // Tried once more only for corruption. A locked file gives SQLITE_BUSY, which leaves it in
    // place and the store in memory.
    if (meansCorrupt(result)) {
        setAside();
        result = open();
    }
    if (result != SQLITE_OK) {
        log("Cannot open %s (%s): progress will not be saved", _path.c_str(), sqlite3_errstr(result));
        _database.reset();
    }
}

KeyValueStore::~KeyValueStore()
{
    flush();
}

int KeyValueStore::open()
{
    std::error_code ignored;
    fs::create_directories(fs::path(_path).parent_path(), ignored);
    _values.clear();

    sqlite3* database = nullptr;
    int result = sqlite3_open(_path.c_str(), &database);
    // Taken over even when opening failed, since SQLite may hand out a handle that still has to be
    // closed.
    _database.reset(database);
    constexpr int kLockWaitMilliseconds = 250;
    sqlite3_busy_timeout(database, kLockWaitMilliseconds);

    // SQLite opens files lazily, so a file that is no database is first noticed by this check. A
    // sound one yields the single row "ok".
    bool intact = true;
    if (result == SQLITE_OK)
        result = SqlStatement(database, "PRAGMA integrity_check(1)").run([&](const SqlStatement& row) {
            intact = row.getColumnText(0) == "ok";
        });
    if (!intact)
        return SQLITE_CORRUPT;
    if (result == SQLITE_OK)
        result = SqlStatement(database, "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value TEXT NOT NULL)")
                     .run();
    if (result == SQLITE_OK)
        result = SqlStatement(database, "SELECT key, value FROM saved").run([&](const SqlStatement& row) {
            _values[row.getColumnText(0)] = row.getColumnText(1);
        });
    return result;
}

void KeyValueStore::setAside()
{
    // The connection has to be closed before its file is renamed.
    _database.reset();
    std::error_code error;
    std::string aside = _path + ".corrupt";
    // Earlier copies are kept: "progress.db.corrupt" comes first, then "progress.db.corrupt2".
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = format("%s.corrupt%d", _path.c_str(), number);
    fs::rename(_path, aside, error);
    if (error)
        return;
    // A rollback journal is matched to its database by name, so it moves along and is not left
    // beside the fresh file.
    fs::rename(_path + "-journal", aside + "-journal", error);
    log("%s is corrupt: kept as %s, starting afresh", _path.c_str(), aside.c_str());
}

Value KeyValueStore::find(std::string_view key, Value fallback) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? std::move(fallback) : Value(found->second);
}

std::string KeyValueStore::getString(std::string_view key, const std::string& fallback) const
{
    return find(key, fallback).asString();
}

int KeyValueStore::getInt(std::string_view key, int fallback) const
{
    return find(key, fallback).asInt();
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const
{
    return find(key, fallback).asBool();
}

double KeyValueStore::getDouble(std::string_view key, double fallback) const
{
    return find(key, fallback).asDouble();
}

void KeyValueStore::setString(const std::string& key, std::string value)
{
    // `isNew` matters for an empty value: a new key starts as "", which equals the value, yet must
    // still be recorded.
    const auto [entry, isNew] = _values.try_emplace(key);
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    _changes[key] = std::move(value);
    _hasNewChanges = true;
}

void KeyValueStore::setDouble(const std::string& key, double value)
{
    // 17 significant digits bring back the same double: 0.1 is stored as "0.10000000000000001".
    setString(key, format("%.17g", value));
}

void KeyValueStore::remove(const std::string& key)
{
    if (_values.erase(key) == 0)
        return;
    // Replaces any pending value for the key, so setting and then removing ends in one DELETE,
    // harmless if the row was never written.
    _changes[key].reset();
    _hasNewChanges = true;
}

void KeyValueStore::commit()
{
    // The flag is cleared before the attempt, so a failing disk is not tried again each frame.
    // `_changes` stays and goes out with the next new change.
    if (!std::exchange(_hasNewChanges, false) || !_database)
        return;
    const int result = writeChanges();
    if (result == SQLITE_OK) {
        _changes.clear();
        return;
    }
    SqlStatement(_database.get(), "ROLLBACK").run();
    log("Cannot save to %s: %s", _path.c_str(), sqlite3_errstr(result));
}

void KeyValueStore::flush()
{
    // Raises the flag again for changes whose earlier commit failed.
    _hasNewChanges = !_changes.empty();
    commit();
}

int KeyValueStore::writeChanges()
{
    sqlite3* database = _database.get();
    // Takes the write lock at once, so that another writer is met here and not halfway through the
    // changes.
    int result = SqlStatement(database, "BEGIN IMMEDIATE").run();
    for (const auto& [key, value] : _changes) {
        if (result != SQLITE_OK)
            break;
        result =
            value ? SqlStatement(database, "INSERT OR REPLACE INTO saved VALUES (?, ?)").bindTexts({key, *value}).run()
                  : SqlStatement(database, "DELETE FROM saved WHERE key = ?").bindTexts({key}).run();
    }
    return result == SQLITE_OK ? SqlStatement(database, "COMMIT").run() : result;
}

} // namespace engine
