/*
 * Keeps coupon codes and their remaining uses in SQLite. Statement and Transaction tie SQLite's
 * prepared statements and transactions to scopes and turn its error codes into exceptions, so the
 * store's methods need no cleanup of their own. All methods share one connection, and the mutex
 * lets one thread at a time use it; other processes are held off by SQLite's file lock and the
 * busy timeout.
 */
#include "tools/glimbo-services/CouponStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace services_tool {
namespace {

constexpr std::size_t kMostCharacters = 64;
// Another process (`coupon add` while the server runs) holds the file for moments only.
constexpr int kBusyMilliseconds = 5000;

// Amounts are the game's 32-bit counters, so a file edited by hand holds nothing wider.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS coupons ("
    " code TEXT PRIMARY KEY NOT NULL,"
    " glimbos INTEGER NOT NULL CHECK (glimbos BETWEEN -2147483648 AND 2147483647),"
    " prestige INTEGER NOT NULL CHECK (prestige BETWEEN -2147483648 AND 2147483647),"
    " uses INTEGER NOT NULL CHECK (uses >= 0))";

// The length of the UTF-8 sequence `lead` starts, 0 when it starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0xc0 and 0xc1 are left out because they could only start overlong forms of ASCII; bytes from
    // 0x80 to 0xbf only continue a sequence, and above 0xf4 lies nothing in Unicode.
    if (lead >= 0xc2 && lead <= 0xdf) {
        return 2;
    }
    if (lead >= 0xe0 && lead <= 0xef) {
        return 3;
    }
    return lead >= 0xf0 && lead <= 0xf4 ? 4 : 0;
}

// Whole, shortest-form sequences only, so one code has one spelling in bytes.
bool ValidSequence(std::string_view bytes) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        if ((at(i) & 0xc0) != 0x80) {
            return false;
        }
    }
    if (bytes.size() == 3) {
        // The first two bytes settle both range checks, so the last six bits are left at zero. ED
        // A0 80 gives 0xd000 | 0x800 = 0xd800, a surrogate, and is refused; E0 9F BF gives 0x7c0,
        // below 0x800, so it is overlong.
        const unsigned code = ((at(0) & 0x0fu) << 12) | ((at(1) & 0x3fu) << 6);
        return code >= 0x800 && (code < 0xd800 || code > 0xdfff);
    }
    if (bytes.size() == 4) {
        // The same with two bytes of four: F4 90 gives 0x100000 | 0x10000 = 0x110000, past the
        // last code point, and F0 8F gives 0xf000, which three bytes can hold.
        const unsigned code = ((at(0) & 0x07u) << 18) | ((at(1) & 0x3fu) << 12);
        return code >= 0x10000 && code <= 0x10ffff;
    }
    return true;
}

// Owns one prepared statement from construction to the end of its scope. Parameters are numbered
// from 1 and columns from 0, as SQLite counts them.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
        Check(
            sqlite3_bind_text(statement_, index, text.data(), int(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        Check(sqlite3_bind_int64(statement_, index, value));
        return *this;
    }
    // True while a row is there to read.
    bool Step() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
        return result == SQLITE_ROW;
    }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(statement_, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  std::size_t(sqlite3_column_bytes(statement_, column)))
                    : std::string();
    }

  private:
    void Check(int result) const {
        if (result != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
    }

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// Rolls back unless committed, so a throw leaves the file as it was.
class Transaction {
  public:
    // IMMEDIATE takes the write lock at once, so waiting for another process happens here and not
    // halfway through. If this throws, no transaction has begun and the destructor does not run.
    explicit Transaction(sqlite3* db) : db_(db) { Run("BEGIN IMMEDIATE"); }
    ~Transaction() {
        if (!done_) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    void Commit() {
        Run("COMMIT");
        // Set only after COMMIT succeeded; a COMMIT that throws still leads to the rollback.
        done_ = true;
    }

  private:
    void Run(const char* sql) { Statement(db_, sql).Step(); }

    sqlite3* db_;
    bool done_ = false;
};

}  // namespace

bool IsCouponCode(std::string_view code) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < code.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(code[i]);
        const std::size_t length = SequenceLength(lead);
        // The length is checked before substr, which would shorten a cut-off sequence: a lone 0xe2
        // at the end would reach ValidSequence as one byte and pass. Characters are counted, not
        // bytes, so 64 four-byte characters make a valid code of 256 bytes.
        if (length == 0 || i + length > code.size() || lead < 0x20 || lead == 0x7f ||
            !ValidSequence(code.substr(i, length))) {
            return false;
        }
        i += length;
    }
    return characters >= 1 && characters <= kMostCharacters;
}

CouponStore::CouponStore(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails. Its message is copied
        // first, since closing frees it.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error(file.string() + ": " + why);
    }
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    try {
        Statement(db_, kSchema).Step();
    } catch (...) {
        // A constructor that throws never gets its destructor run, so the connection is closed by
        // hand.
        sqlite3_close(db_);
        throw;
    }
}

CouponStore::~CouponStore() {
    sqlite3_close(db_);
}

bool CouponStore::Add(const Coupon& coupon) {
    std::lock_guard lock(mutex_);
    // A taken code is left as it is: its uses are not topped up by a second add.
    {
        Statement insert(db_,
                         "INSERT INTO coupons (code, glimbos, prestige, uses)"
                         " VALUES (?1, ?2, ?3, ?4) ON CONFLICT (code) DO NOTHING");
        insert.Bind(1, coupon.code)
            .Bind(2, coupon.glimbos)
            .Bind(3, coupon.prestige)
            .Bind(4, coupon.uses)
            .Step();
    }
    // One row changed means inserted, zero means the code was taken. The count belongs to the
    // connection, so the lock has to be held until it is read.
    return sqlite3_changes(db_) == 1;
}

std::vector<Coupon> CouponStore::List() {
    std::lock_guard lock(mutex_);
    Statement select(db_, "SELECT code, glimbos, prestige, uses FROM coupons ORDER BY code");
    std::vector<Coupon> coupons;
    while (select.Step()) {
        coupons.push_back({select.Text(0), std::int32_t(select.Integer(1)),
                           std::int32_t(select.Integer(2)), select.Integer(3)});
    }
    return coupons;
}

CouponStore::Redemption CouponStore::Redeem(std::string_view code) {
    std::lock_guard lock(mutex_);
    // Declared after the lock, so it ends before the lock is released; another thread could not
    // begin its own transaction on this connection while this one is open.
    Transaction transaction(db_);
    const Redemption redemption = UseOnce(code);
    // The result is returned only once the use is saved: if the commit throws, nothing is reported
    // as paid.
    transaction.Commit();
    return redemption;
}

// Inside the caller's transaction; its statements are done before it commits.
CouponStore::Redemption CouponStore::UseOnce(std::string_view code) {
    // Test and decrement are one statement, so uses cannot drop below 0. A code with uses = 1 goes
    // to 0 and is Paid; the next call matches no row, and the count below finds the code, so it is
    // Spent.
    Statement use(db_,
                  "UPDATE coupons SET uses = uses - 1 WHERE code = ?1 AND uses > 0"
                  " RETURNING glimbos, prestige");
    if (use.Bind(1, code).Step()) {
        const Redemption paid{Outcome::Paid, std::int32_t(use.Integer(0)),
                              std::int32_t(use.Integer(1))};
        // Runs the statement to its end; the amounts were read before, while the row was still
        // there.
        use.Step();
        return paid;
    }
    Statement known(db_, "SELECT count(*) FROM coupons WHERE code = ?1");
    known.Bind(1, code).Step();
    return {known.Integer(0) > 0 ? Outcome::Spent : Outcome::Unknown};
}

}  // namespace services_tool
