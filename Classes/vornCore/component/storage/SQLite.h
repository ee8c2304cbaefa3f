#pragma once

#include "engine/io/SqlStatement.h"
#include "vornCore/component/base/SingletonT.h"

#include <optional>

namespace cc {

class SQLiteQuery;

/// One database connection, closed with this object. Game thread only.
class SQLite {
public:
    /// Called for every column of every row.
    using RowCallback = std::function<void(int columnCount, int column, const char* text, int byteCount)>;

    SQLite() = default;
    SQLite(const SQLite&) = delete;
    SQLite& operator=(const SQLite&) = delete;
    ~SQLite() { close(); }

    /// Databases are not encrypted: the key is ignored.
    void open(const std::string& path, const std::string& key = {});

    void execute(const std::string& sql, const RowCallback& callback = {});
    void execute(SQLiteQuery& query, const RowCallback& callback = {});
    void sqliteStep(engine::SqlStatement& statement, const RowCallback& callback = {});
    bool tableExist(const std::string& name);

    void transactionStart() { execute("BEGIN;"); }
    void transactionCommit() { execute("COMMIT;"); }
    /// Runs `body` in a transaction, which is rolled back if `body` leaves an error in `result` or the commit fails.
    /// That error stays in `result`.
    bool transaction(const std::function<void()>& body);

    bool succeeded() const { return result == 0; }

    /// SQLite's code for the last operation.
    int result = 0;
    sqlite3* db = nullptr;

private:
    void close();
};

/// A statement to run more than once. It keeps its connection open.
class SQLiteQuery {
public:
    void init(std::shared_ptr<SQLite> sqlite, const std::string& sql);

    int result = 0;
    /// Empty until `init`.
    std::optional<engine::SqlStatement> stmt;

private:
    std::shared_ptr<SQLite> _sqlite;
};

/// The owner of the shared connection to "vornGame.db" in the writable folder of its first use, kept for the process.
/// The game itself stores nothing there.
class SQLInstance : public SingletonT<SQLInstance> {
public:
    SQLInstance();

    std::shared_ptr<SQLite> sqlite = std::make_shared<SQLite>();
};

} // namespace cc
