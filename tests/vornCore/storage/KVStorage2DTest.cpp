/*
 * A two-key store is tested against a real SQLite file. Values set in memory wait for a save or
 * for the destructor, while an import is written at once. The tests look at the file through a
 * second connection, so they see only what was committed. Failed saves, removals, odd table names
 * and the lifetime of prepared queries are covered too.
 */
#include "vornCore/component/storage/KVStorage2D.h"

#include "engine/io/FileUtils.h"
#include "tests/support/SaveFolder.h"
#include "vornCore/component/storage/SQLite.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace {

using cc::KVStorage2D;
using testing::ElementsAre;
using testing::IsEmpty;

// The order of the members matters: the store goes first on destruction and may still save, so its
// connection and the folder must outlive it.
class KVStorage2DTest : public testing::Test {
protected:
    std::shared_ptr<cc::SQLite> connect(const std::string& file = "store.db") const
    {
        auto connection = std::make_shared<cc::SQLite>();
        connection->open(folder.path(file));
        return connection;
    }

    /// What another connection finds in the file.
    std::vector<std::string> select(const std::string& sql) const
    {
        std::vector<std::string> cells;
        connect()->execute(sql, [&](int, int, const char* text, int length) { cells.emplace_back(text, length); });
        return cells;
    }
    // Joining with || turns the blob keys and values into text. The order is that of text, not of
    // numbers.
    std::vector<std::string> stored() const { return select("SELECT key0||'/'||key1||'='||value FROM t ORDER BY 1"); }

    test::SaveFolder folder;
    std::shared_ptr<cc::SQLite> sqlite = connect();
    KVStorage2D store{sqlite, "t"};
};

TEST_F(KVStorage2DTest, ValuesOfEveryTypeReachTheFileOnSave)
{
    // The length is given because the literal holds a zero byte, at which a plain conversion would
    // stop after "a".
    const std::string binary("a\0b'", 4);
    store.set(1, 1, -5);
    store.set(1, 2, true);
    store.set(1, 3, 1.5f);
    store.set(1, 4, 2);
    store.set(1, 5, "");
    // Key and value both exceed the signed 32-bit range and must not turn negative.
    store.set(4000000000, 0, 4000000001u);
    EXPECT_THAT(stored(), IsEmpty());
    store.save();
    EXPECT_THAT(stored(), ElementsAre("1/1=-5", "1/2=1", "1/3=1.5", "1/4=2", "1/5=", "4000000000/0=4000000001"));
    // Keys are blobs too. SQLite never finds a blob equal to a number or a text, so SQL written by
    // hand has to cast them.
    EXPECT_THAT(select("SELECT DISTINCT typeof(key0), typeof(key1), typeof(value) FROM t"),
                ElementsAre("blob", "blob", "blob"));

    // The temporary store dies at the end of this statement, so its value is in the file before
    // the next line opens it.
    KVStorage2D(connect(), "t").set(2, 2, binary); // saved by the destructor
    const KVStorage2D reopened(connect(), "t");
    const auto read = [&](uint32_t key0, uint32_t key1, auto value) {
        reopened.get(key0, key1, value);
        return value;
    };
    EXPECT_EQ(read(1, 1, 0), -5);
    EXPECT_EQ(read(1, 2, false), true);
    EXPECT_EQ(read(1, 3, 0.f), 1.5f);
    // The stored 2 does not read as true.
    EXPECT_EQ(read(1, 4, true), false);
    EXPECT_EQ(read(4000000000, 0, 0u), 4000000001u);
    EXPECT_EQ(read(2, 2, std::string()), binary);
    // A missing key leaves the caller's value as it was, so a default can be set beforehand.
    EXPECT_EQ(read(9, 9, 77), 77);
    EXPECT_EQ(std::distance(reopened.begin(1), reopened.end(1)), 5);
    EXPECT_EQ(reopened.begin(9), reopened.end(9));
    EXPECT_EQ(store.begin(9), store.end(9));
}

TEST_F(KVStorage2DTest, RemovesValuesRowsAndEverything)
{
    // The digits are the two keys: 21 becomes row 2, column 1.
    for (const uint32_t key : {11, 12, 21, 22, 31})
        store.set(key / 10, key % 10, "x");
    store.save();
    // The change is still pending when its value is removed. The save must delete the old "x" and
    // not write the "y".
    store.set(1, 1, "y");
    EXPECT_TRUE(store.remove(1, 1));
    EXPECT_FALSE(store.remove(1, 1));
    EXPECT_TRUE(store.remove(2));
    EXPECT_FALSE(store.remove(2));
    store.save();
    EXPECT_THAT(stored(), ElementsAre("1/2=x", "3/1=x"));

    store.removeAll();
    store.save();
    EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(KVStorage2DTest, ClearingTheTableAndResettingTheMemoryAreIndependent)
{
    std::string value;
    store.import(1, 1, "old");
    // Only the table in the file is emptied; the value in memory stays readable.
    store.tableClear();
    EXPECT_TRUE(store.get(1, 1, value));
    store.set(1, 1, "old"); // no change, so nothing to write
    store.set(1, 2, "new");
    store.save();

    store.set(1, 3, "dropped");
    store.reset();
    store.save();
    // Lookups go to memory alone: after the reset 1/2 is not found, though the file still holds
    // it.
    EXPECT_FALSE(store.get(1, 2, value));
    EXPECT_THAT(stored(), ElementsAre("1/2=new"));
}

TEST_F(KVStorage2DTest, AnImportOverridesWhatWasPending)
{
    store.set(1, 1, "stale");
    store.import(1, 1, "imported");
    EXPECT_THAT(stored(), ElementsAre("1/1=imported"));
    // The stale value must be off the pending list, or this save would put it back over the
    // import.
    store.save();
    EXPECT_THAT(stored(), ElementsAre("1/1=imported"));
}

TEST_F(KVStorage2DTest, AFailedSaveWritesNothingAndCanBeRepeated)
{
    // Values arrive as blobs, so the trigger has to cast before it compares; a bare comparison
    // with 'b' would never hold.
    sqlite->execute("CREATE TRIGGER no BEFORE INSERT ON t WHEN CAST(NEW.value AS TEXT) = 'b' "
                    "BEGIN SELECT RAISE(ABORT, 'no'); END");
    store.set(1, 1, "a");
    store.set(1, 2, "b");
    store.set(1, 3, "c");
    store.save();
    EXPECT_EQ(sqlite->result, SQLITE_CONSTRAINT);
    // The trigger refuses this import as well. It stays pending and reaches the file with the last
    // save.
    store.import(1, 4, "b");
    // Although "a" came before the refused "b", it is not in the file either: a save is one
    // transaction.
    EXPECT_THAT(stored(), IsEmpty());
    sqlite->execute("DROP TRIGGER no");

    auto reader = connect(); // its lock lets the writes through, and stops the commit
    reader->transactionStart();
    reader->execute("SELECT * FROM t");
    store.save();
    EXPECT_EQ(sqlite->result, SQLITE_BUSY);
    // Closing the reader gives up its lock; with it the next save would be busy again.
    reader.reset();

    store.save();
    EXPECT_THAT(stored(), ElementsAre("1/1=a", "1/2=b", "1/3=c", "1/4=b"));
}

TEST_F(KVStorage2DTest, ATableNameIsNeverSql)
{
    // The double quote would end a quoted identifier and the single quotes a literal, so the name
    // fails wherever it is pasted into SQL unescaped.
    const std::string name = R"(t" WHERE 1; --' OR '1'='1)";
    store.import(1, 1, "kept");
    // The table "t" exists by now, so a condition that the quotes made true would find it.
    EXPECT_FALSE(sqlite->tableExist("x' OR '1'='1"));

    KVStorage2D odd(sqlite, name);
    odd.import(1, 1, "other");
    EXPECT_TRUE(sqlite->succeeded());
    odd.tableClear();
    EXPECT_TRUE(sqlite->tableExist(name));
    EXPECT_THAT(stored(), ElementsAre("1/1=kept"));
}

TEST_F(KVStorage2DTest, AQueryRunsAgainAndIsFinalizedWithItsOwner)
{
    {
        cc::SQLiteQuery query;
        query.init(sqlite, "SELECT nonsense");
        EXPECT_EQ(query.result, SQLITE_ERROR);
        // A query whose preparation failed can be prepared again with other SQL.
        query.init(sqlite, "SELECT 'ab', NULL");
        std::string seen;
        for (int run = 0; run < 2; ++run) {
            sqlite->execute(query, [&](int count, int column, const char* text, int) {
                seen += std::to_string(column) + "/" + std::to_string(count) + ":" + text + " ";
            });
        }
        // Both runs give the same row, so the statement is reset in between. A NULL arrives as
        // empty text, not as a null pointer, which could not be appended to a string.
        EXPECT_EQ(seen, "0/2:ab 1/2: 0/2:ab 1/2: ");
    }
    // SQLite returns null here when the connection has no prepared statement left.
    EXPECT_EQ(sqlite3_next_stmt(sqlite->db, nullptr), nullptr);
}

TEST_F(KVStorage2DTest, TheSharedConnectionLiesInTheWritableFolder)
{
    engine::FileUtils::setWritablePath(folder.path("saves/"));
    // Without a connection of its own the store uses the shared one, so the writable path has to
    // be set first.
    KVStorage2D("shared").set(1, 2, 3);
    int value = 0;
    KVStorage2D(connect("saves/vornGame.db"), "shared").get(1, 2, value);
    EXPECT_EQ(value, 3);
}

} // namespace
