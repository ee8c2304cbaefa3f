#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// A prepared SQLite statement, finalized with this object. Results are SQLite's codes, with 0 for success.
class SqlStatement {
public:
    using Values = std::initializer_list<std::string_view>;
    using RowCallback = std::function<void(const SqlStatement& row)>;

    SqlStatement(sqlite3* database, const std::string& sql);
    /// The first failure in preparing or binding.
    int getResult() const { return _result; }

    /// These copy the values into the parameters, in order from the first.
    SqlStatement& bindTexts(Values values) { return bind(values, false); }
    SqlStatement& bindBlobs(Values values) { return bind(values, true); }
    /// Steps to the end, after which it may run again.
    int run(const RowCallback& onRow = {});

    /// Of the row in a callback. A null value reads as empty.
    int getColumnCount() const;
    std::string getColumnText(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    SqlStatement& bind(Values values, bool asBlobs);

    std::unique_ptr<sqlite3_stmt, Finalizer> _statement;
    int _result = 0;
};

/// A table's or column's name as it may stand in SQL, whatever it holds.
std::string quotedSqlName(std::string_view name);

} // namespace engine
