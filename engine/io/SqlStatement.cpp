/*
 * Wraps preparing, binding and stepping of one SQLite statement. The first failure is kept in
 * `_result`; later binds and `run` then do nothing but pass it on, so calls can be chained and
 * only the last result tested.
 */
#include "engine/io/SqlStatement.h"

#include <sqlite3.h>

namespace engine {

void SqlStatement::Finalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

SqlStatement::SqlStatement(sqlite3* database, const std::string& sql)
{
    sqlite3_stmt* prepared = nullptr;
    // Only the first statement in the text is prepared; anything after it is ignored.
    _result = sqlite3_prepare_v2(database, sql.c_str(), -1, &prepared, nullptr);
    _statement.reset(prepared);
}

SqlStatement& SqlStatement::bind(Values values, bool asBlobs)
{
    int index = 0;
    for (const std::string_view value : values) {
        if (_result != SQLITE_OK)
            break;
        const char* bytes = value.empty() ? "" : value.data(); // a null pointer would bind NULL
        // SQLite numbers parameters from 1, hence the increment before use. SQLITE_TRANSIENT makes
        // it copy the bytes, so the views need to last only for this call.
        _result = asBlobs ? sqlite3_bind_blob(_statement.get(), ++index, bytes, int(value.size()), SQLITE_TRANSIENT)
                          : sqlite3_bind_text(_statement.get(), ++index, bytes, int(value.size()), SQLITE_TRANSIENT);
    }
    return *this;
}

int SqlStatement::run(const RowCallback& onRow)
{
    // Empty SQL prepares without error but gives no statement, and counts as success.
    if (_result != SQLITE_OK || !_statement)
        return _result;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(_statement.get())) == SQLITE_ROW) {
        if (onRow)
            onRow(*this);
    }
    // Ends the read or write the statement holds and allows another run. The bound values stay.
    sqlite3_reset(_statement.get());
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SqlStatement::getColumnCount() const
{
    return sqlite3_column_count(_statement.get());
}

std::string SqlStatement::getColumnText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
    // The length is asked for after the text, since fetching the text may convert the column.
    // Using it keeps zero bytes inside the value.
    return text ? std::string(text, size_t(sqlite3_column_bytes(_statement.get(), column))) : std::string();
}

std::string quotedSqlName(std::string_view name)
{
    std::string quoted = "\"";
    for (const char character : name)
        quoted.append(character == '"' ? 2 : 1, character);
    return quoted + '"';
}

} // namespace engine
