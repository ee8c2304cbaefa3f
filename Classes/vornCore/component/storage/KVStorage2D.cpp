/*
 * Keeps values under pairs of integer keys in memory and writes the changes to an SQLite table
 * later. The constructor creates the table if needed and loads its rows, after which reads use
 * `_cache` alone. `set` and `remove` change the cache at once and note the latest operation for
 * each pair in `_pending`, which `save` writes in one transaction. `import` goes to the database
 * directly.
 */
#include "vornCore/component/storage/KVStorage2D.h"

#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/storage/SQLite.h"

using engine::SqlStatement;

namespace cc {

using Op = KVStorage2D::OptBlock::Op;

// The name is quoted once here, because the statements below join it into their text; SQL takes no
// bound parameter for a table name.
KVStorage2D::KVStorage2D(std::shared_ptr<SQLite> sqlite, const std::string& tableName)
    : _tableName(engine::quotedSqlName(tableName)), _sqlite(sqlite ? std::move(sqlite) : std::make_shared<SQLite>())
{
    // The table must exist before `load` selects from it.
    tableCreateIf();
    load();
}

KVStorage2D::KVStorage2D(const std::string& tableName) : KVStorage2D(SQLInstance::getInstance().sqlite, tableName) {}

void KVStorage2D::set(uint32_t key0, uint32_t key1, const std::string& value)
{
    // A new key starts with an empty string, so without `isNew` setting it to "" would look like
    // no change and never be saved.
    const auto [entry, isNew] = _cache[key0].try_emplace(key1);
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    // Replaces an earlier change to the same pair: a set after a remove leaves one write, and ten
    // sets before a save cost one statement.
    _pending[{key0, key1}] = {Op::Write, value};
}

void KVStorage2D::set(uint32_t key0, uint32_t key1, int value)
{
    set(key0, key1, Tools::toString(value));
}

void KVStorage2D::set(uint32_t key0, uint32_t key1, unsigned value)
{
    set(key0, key1, Tools::toString(value));
}

void KVStorage2D::set(uint32_t key0, uint32_t key1, float value)
{
    set(key0, key1, Tools::toString(value));
}

template <class T, class Convert>
bool KVStorage2D::getConverted(OptBlockKey key, T& value, Convert convert) const
{
    // An unknown key0 is read as an empty row, so a miss on either key ends in null and leaves the
    // caller's `value` as it was.
    const std::string* text = valueAt(orEmpty(valueAt(_cache, key.key0)), key.key1);
    if (text)
        value = convert(*text);
    return text != nullptr;
}

bool KVStorage2D::get(uint32_t key0, uint32_t key1, std::string& value) const
{
    return getConverted({key0, key1}, value, std::identity());
}

bool KVStorage2D::get(uint32_t key0, uint32_t key1, int& value) const
{
    return getConverted({key0, key1}, value, Tools::toInt);
}

bool KVStorage2D::get(uint32_t key0, uint32_t key1, unsigned& value) const
{
    return getConverted({key0, key1}, value, Tools::toUInt);
}

bool KVStorage2D::get(uint32_t key0, uint32_t key1, float& value) const
{
    return getConverted({key0, key1}, value, Tools::toFloat);
}

bool KVStorage2D::get(uint32_t key0, uint32_t key1, bool& value) const
{
    // Only text that converts to 1 is true. A stored 2 sets `value` to false, while the return
    // value still says that the entry exists.
    return getConverted({key0, key1}, value, [](const std::string& text) { return Tools::toInt(text) == 1; });
}

bool KVStorage2D::remove(uint32_t key0, uint32_t key1)
{
    Row* row = valueAt(_cache, key0);
    if (!row || row->erase(key1) == 0)
        return false;
    _pending[{key0, key1}] = {Op::Delete, {}};
    return true;
}

bool KVStorage2D::remove(uint32_t key0)
{
    // Takes the row out of the cache but keeps it alive here, so that its keys can still be walked
    // to queue the deletes.
    const auto row = _cache.extract(key0);
    if (!row)
        return false;
    for (const auto& [key1, value] : row.mapped())
        _pending[{key0, key1}] = {Op::Delete, {}};
    return true;
}

bool KVStorage2D::removeAll()
{
    // Each pass takes out the first row, even one that single removes have left empty, so the loop
    // ends.
    while (!_cache.empty())
        remove(_cache.begin()->first);
    return true;
}

KVStorage2D::Row::iterator KVStorage2D::begin(uint32_t key0)
{
    Row* row = valueAt(_cache, key0);
    // For an unknown key0 `begin` and `end` both give a value-initialised iterator; these compare
    // equal, so a loop over them does nothing.
    return row ? row->begin() : Row::iterator();
}

KVStorage2D::Row::iterator KVStorage2D::end(uint32_t key0)
{
    Row* row = valueAt(_cache, key0);
    return row ? row->end() : Row::iterator();
}

KVStorage2D::Row::const_iterator KVStorage2D::begin(uint32_t key0) const
{
    return orEmpty(valueAt(_cache, key0)).begin();
}

KVStorage2D::Row::const_iterator KVStorage2D::end(uint32_t key0) const
{
    return orEmpty(valueAt(_cache, key0)).end();
}

void KVStorage2D::save()
{
    const auto writeAll = [this] {
        // Stops after a failed statement, before another one overwrites `result`.
        for (auto change = _pending.begin(); change != _pending.end() && _sqlite->succeeded(); ++change)
            optDoit(change->first, change->second);
    };
    // The changes stay queued unless the transaction succeeds, so a later save tries them all
    // again.
    if (!_pending.empty() && _sqlite->transaction(writeAll))
        _pending.clear();
}

void KVStorage2D::import(uint32_t key0, uint32_t key1, const std::string& value)
{
    const OptBlock write{Op::Write, value};
    _cache[key0][key1] = value;
    optDoit({key0, key1}, write);
    // Once the value is written, an older queued change must go, or the next save would overwrite
    // the import with it. After a failure the import itself is queued.
    if (_sqlite->succeeded())
        _pending.erase({key0, key1});
    else
        _pending[{key0, key1}] = write;
}

void KVStorage2D::reset()
{
    // Only memory is cleared: the table keeps its rows, and unsaved changes are dropped.
    _cache.clear();
    _pending.clear();
}

void KVStorage2D::tableCreateIf()
{
    _sqlite->execute("CREATE TABLE IF NOT EXISTS " + _tableName +
                     "( key0 BLOB, key1 BLOB, value BLOB, PRIMARY KEY(key0, key1));");
}

void KVStorage2D::load()
{
    // One statement reads one state of the table, also inside a transaction of the caller's.
    SqlStatement select(_sqlite->db, "SELECT key0, key1, value FROM " + _tableName + ";");
    _sqlite->result = select.run([this](const SqlStatement& row) {
        // Turns the keys from text back into numbers, the reverse of `optDoit`.
        _cache[Tools::toUInt(row.getColumnText(0))][Tools::toUInt(row.getColumnText(1))] = row.getColumnText(2);
    });
}

void KVStorage2D::tableClear()
{
    // The cache and the queued changes stay as they are.
    _sqlite->execute("delete from " + _tableName + ";");
}

void KVStorage2D::optDoit(OptBlockKey key, const OptBlock& block)
{
    const std::string key0 = Tools::toString(key.key0), key1 = Tools::toString(key.key1);
    const auto run = [this](const std::string& sql, SqlStatement::Values values) {
        // SQLite never treats a blob as equal to text, so the delete must bind its keys as blobs,
        // just as the insert did.
        _sqlite->result = SqlStatement(_sqlite->db, sql).bindBlobs(values).run();
    };
    // The primary key over both columns makes this replace the pair's row instead of adding a
    // second.
    if (block.op == Op::Write)
        run("INSERT OR REPLACE INTO " + _tableName + "(key0, key1, value) VALUES(:1, :2, :3);",
            {key0, key1, block.value});
    else
        run("Delete From " + _tableName + " where key0 = :1 and key1 = :2;", {key0, key1});
}

} // namespace cc
