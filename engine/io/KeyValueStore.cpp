#include "engine/io/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <sqlite3.h>

#include <filesystem>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Runs one statement with its texts bound in order, calling `onRow` for each row. Answers SQLite's result code.
template <class OnRow = void (*)(sqlite3_stmt*)>
int run(
    sqlite3* database, const char* sql, std::initializer_list<std::string_view> texts = {},
    OnRow onRow = [](sqlite3_stmt*) {})
{
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr);
    const Statement statement(prepared, sqlite3_finalize);
    int index = 0;
    for (const std::string_view text : texts) {
        if (result == SQLITE_OK)
            result = sqlite3_bind_text(prepared, ++index, text.data(), int(text.size()), SQLITE_STATIC);
    }
    if (result != SQLITE_OK)
        return result;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
        onRow(prepared);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::string columnText(sqlite3_stmt* row, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(row, column))) : std::string();
}

bool meansCorrupt(int result)
{
    // A plain error from our own fixed statements means that the file holds some other table.
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

} // namespace

void KeyValueStore::Closer::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}

KeyValueStore& KeyValueStore::getInstance()
{
    static auto* instance = new std::optional<KeyValueStore>;
    static auto* folder = new std::string;
    if (!*instance || *folder != FileUtils::getWritablePath()) {
        *folder = FileUtils::getWritablePath();
        instance->emplace(folder->empty() ? "" : *folder + kFileName);
    }
    return **instance;
}

KeyValueStore::KeyValueStore(std::string path) : _path(std::move(path))
{
    if (_path.empty())
        return;
    int result = open();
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
    _hasNewChanges = !_changes.empty();
    commit();
}

int KeyValueStore::open()
{
    std::error_code ignored;
    fs::create_directories(fs::path(_path).parent_path(), ignored);
    _values.clear();

    sqlite3* database = nullptr;
    int result = sqlite3_open(_path.c_str(), &database);
    _database.reset(database);
    constexpr int kLockWaitMilliseconds = 250;
    sqlite3_busy_timeout(database, kLockWaitMilliseconds);

    bool intact = true;
    if (result == SQLITE_OK)
        result = run(database, "PRAGMA integrity_check(1)", {},
                     [&](sqlite3_stmt* row) { intact = columnText(row, 0) == "ok"; });
    if (!intact)
        return SQLITE_CORRUPT;
    if (result == SQLITE_OK)
        result = run(database, "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    if (result == SQLITE_OK)
        result = run(database, "SELECT key, value FROM saved", {},
                     [&](sqlite3_stmt* row) { _values[columnText(row, 0)] = columnText(row, 1); });
    return result;
}

void KeyValueStore::setAside()
{
    _database.reset();
    std::error_code error;
    std::string aside = _path + ".corrupt";
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = format("%s.corrupt%d", _path.c_str(), number);
    fs::rename(_path, aside, error);
    if (error)
        return;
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
    const auto [entry, isNew] = _values.try_emplace(key);
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    _changes[key] = std::move(value);
    _hasNewChanges = true;
}

void KeyValueStore::setDouble(const std::string& key, double value)
{
    setString(key, format("%.17g", value));
}

void KeyValueStore::remove(const std::string& key)
{
    if (_values.erase(key) == 0)
        return;
    _changes[key].reset();
    _hasNewChanges = true;
}

void KeyValueStore::commit()
{
    if (!std::exchange(_hasNewChanges, false) || !_database)
        return;
    const int result = writeChanges();
    if (result == SQLITE_OK) {
        _changes.clear();
        return;
    }
    run(_database.get(), "ROLLBACK");
    log("Cannot save to %s: %s", _path.c_str(), sqlite3_errstr(result));
}

int KeyValueStore::writeChanges()
{
    sqlite3* database = _database.get();
    int result = run(database, "BEGIN IMMEDIATE");
    for (const auto& [key, value] : _changes) {
        if (result != SQLITE_OK)
            break;
        result = value ? run(database, "INSERT OR REPLACE INTO saved VALUES (?, ?)", {key, *value})
                       : run(database, "DELETE FROM saved WHERE key = ?", {key});
    }
    return result == SQLITE_OK ? run(database, "COMMIT") : result;
}

} // namespace engine
