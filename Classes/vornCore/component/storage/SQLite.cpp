/*
 * Runs SQL on one SQLite connection and reports failures through the shared `result` field instead
 * of exceptions. SQL given to `execute` goes through `sqliteStep`, which overwrites `result`, so a
 * caller has to read it before the next operation. `transaction` uses that same field to choose
 * between commit and rollback. A prepared query also holds a reference to its connection, which
 * therefore outlives the statement's last use.
 */
#include "vornCore/component/storage/SQLite.h"

#include "engine/io/FileUtils.h"

#include <sqlite3.h>

#include <utility>

using engine::SqlStatement;

namespace cc {

void SQLite::open(const std::string& path, const std::string&)
{
    // Frees the previous handle before `db` is overwritten; the code of that close is lost to the
    // code of the open.
    close();
    result = sqlite3_open(path.c_str(), &db);
}

void SQLite::close()
{
    // This form waits for statements that are still prepared.
    if (db)
        result = sqlite3_close_v2(std::exchange(db, nullptr));
}

void SQLite::execute(const std::string& sql, const RowCallback& callback)
{
    SqlStatement statement(db, sql);
    sqliteStep(statement, callback);
}

void SQLite::execute(SQLiteQuery& query, const RowCallback& callback)
{
    if (query.stmt)
        sqliteStep(*query.stmt, callback);
    else
        result = SQLITE_MISUSE;
}

void SQLite::sqliteStep(SqlStatement& statement, const RowCallback& callback)
{
    result = statement.run([&](const SqlStatement& row) {
        const int count = row.getColumnCount();
        // Without a callback the columns are skipped, but the rows are still stepped through.
        for (int column = 0; callback && column < count; ++column) {
            const std::string text = row.getColumnText(column);
            callback(count, column, text.c_str(), int(text.size()));
        }
    });
}

bool SQLite::tableExist(const std::string& name)
{
    bool found = false;
    SqlStatement select(db, "SELECT name FROM sqlite_master WHERE type='table' AND name=?");
    result = select.bindTexts({name}).run([&](const SqlStatement&) { found = true; });
    return found;
}

bool SQLite::transaction(const std::function<void()>& body)
{
    transactionStart();
    if (!succeeded())
        return false;
    // Only the last `result` is tested afterwards, so the body has to stop at its first failure.
    body();
    if (succeeded())
        transactionCommit();
    // Bypasses `execute`, which would replace the error with the rollback's own code.
    if (!succeeded())
        SqlStatement(db, "ROLLBACK;").run();
    return succeeded();
}

void SQLiteQuery::init(std::shared_ptr<SQLite> sqlite, const std::string& sql)
{
    result = stmt.emplace(sqlite ? sqlite->db : nullptr, sql).getResult();
    _sqlite = std::move(sqlite);
}

SQLInstance::SQLInstance()
{
    const std::string& folder = engine::FileUtils::getWritablePath();
    if (folder.empty()) {
        sqlite->open(":memory:");
        return;
    }
    engine::FileUtils::getInstance().createDirectory(folder);
    sqlite->open(folder + "vornGame.db");
}

} // namespace cc
